#!/usr/bin/env bash
# Builds the Windows program on this Debian machine with Debian's MinGW-w64 (posix threads):
#   build/windows/ristgrad.exe and its game folder build/windows/game,
#   build/windows/package/ristgrad-<version>-win64-setup.exe (NSIS) and ristgrad-<version>-win64.zip.
# With --tests it also builds the engine's test suites for Windows (run them with
# `ctest --test-dir build/windows`, under Wine).
#
# The libraries Debian ships only for Linux are built from Debian's own source packages
# (libsodium; cpp-httplib's whole single header), fetched with a sources list and package lists
# of this build's own, so the system's package lists stay as they were. GoogleTest is built from
# the sources the googletest package installs; nlohmann-json and Asio are used as installed.
# The game folder (pictures, item base, pages) is made by a Linux build's own tools: the one in
# RISTGRAD_LINUX_BUILD when set (./run-tests passes its own), else build/windows-tools.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
source scripts/deps.sh

tests=OFF
[ "${1:-}" = --tests ] && tests=ON

ensure_packages "${RUNTIME_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"

out=build/windows
deps=$top/$out/deps
mkdir -p "$deps/include" "$deps/lib"

# --- Debian's source packages, through lists of this build's own ---------------------------
apt_dir=$deps/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")

# The deb-src entries of the system's own Debian sources (one-line and deb822 forms).
source_entries() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && uri != "" && enabled != "no")
                    for (i = 1; i <= n; i++)
                        print "deb-src " (sig != "" ? "[signed-by=" sig "] " : "") uri " " s[i] comps
                types = ""; uri = ""; comps = ""; sig = ""; enabled = ""; n = 0
            }
            /^[[:space:]]*$/ { flush(); next }
            $1 == "Types:" { types = $0 }
            $1 == "URIs:" { uri = $2 }
            $1 == "Suites:" { n = split(substr($0, index($0, $2)), s, " ") }
            $1 == "Components:" { $1 = ""; comps = $0 }
            $1 == "Signed-By:" { sig = $2 }
            $1 == "Enabled:" { enabled = $2 }
            END { flush() }' "$f"
    done
}

# What fetching and building the libraries says goes to this log; a failure shows its end.
log=$deps/build.log
quietly() {
    if ! "$@" >> "$log" 2>&1; then
        tail -n 30 "$log" >&2
        echo "windows.sh: failed: $* (the whole log: $log)" >&2
        exit 1
    fi
}

fetch_source() {  # package -> folder of its unpacked source under $deps/src
    local pkg=$1
    if [ ! -f "$apt_dir/updated" ]; then
        mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
        source_entries > "$apt_dir/sources.list"
        quietly apt-get -q "${apt_opts[@]}" update
        touch "$apt_dir/updated"
    fi
    mkdir -p "$deps/src/$pkg"
    (cd "$deps/src/$pkg" && quietly apt-get -q "${apt_opts[@]}" source --download-only "$pkg" &&
         rm -rf tree && quietly dpkg-source -x ./*.dsc tree)
    echo "$deps/src/$pkg/tree"
}

if [ ! -f "$deps/include/httplib.h" ]; then
    echo "windows.sh: cpp-httplib's header from its Debian source package" >&2
    src=$(fetch_source cpp-httplib)
    cp "$src/httplib.h" "$deps/include/httplib.h"
fi

if [ ! -f "$deps/lib/libsodium.a" ]; then
    echo "windows.sh: libsodium for Windows from its Debian source package" >&2
    src=$(fetch_source libsodium)
    (cd "$src" && { [ -x configure ] || quietly ./autogen.sh -s; } &&
         quietly ./configure --host=x86_64-w64-mingw32 --prefix="$deps" --disable-shared \
             --enable-static --disable-dependency-tracking CC=x86_64-w64-mingw32-gcc-posix \
             CFLAGS=-O2 &&
         quietly make -j "$(build_jobs)" && quietly make install)
fi

# Header-only libraries as Debian installs them, beside the others (not the whole /usr/include,
# whose C library headers are Linux's).
for lib in nlohmann asio asio.hpp; do
    [ -e "$deps/include/$lib" ] || cp -r "/usr/include/$lib" "$deps/include/$lib"
done

# --- the game folder, made by the Linux build's tools ----------------------------------------
linux_build=${RISTGRAD_LINUX_BUILD:-build/windows-tools}
if [ -z "${RISTGRAD_LINUX_BUILD:-}" ]; then
    cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRISTGRAD_TESTS=OFF >/dev/null
fi
cmake --build "$linux_build" -j "$(build_jobs)" --target gamefolder shipped_manifest >/dev/null

# --- the Windows program, its tests and its packages ----------------------------------------
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/windows-mingw.cmake" \
    -DRISTGRAD_WINDOWS_DEPS="$deps" -DRISTGRAD_GAME_FOLDER="$top/$linux_build/game" \
    -DRISTGRAD_TESTS=$tests >/dev/null
cmake --build "$out" -j "$(build_jobs)"
rm -f "$out"/package/ristgrad-*-win64*
cmake --build "$out" --target package >/dev/null
ls -l "$out"/package/ristgrad-*-win64-setup.exe "$out"/package/ristgrad-*-win64.zip

# Installs the Debian packages the project needs when they are missing. Sourced by ./play and
# ./run-tests; works on a fresh Debian 12 machine as root (or with sudo).

RUNTIME_PACKAGES=(cmake g++ ninja-build pkg-config libcpp-httplib-dev nlohmann-json3-dev
                  libsodium-dev libasio-dev libcairo2-dev libgif-dev libjpeg-dev fonts-dejavu-core)
# clang and its runtime (libFuzzer, the sanitizers) build the fuzz targets of fuzz/; lintian
# and desktop-file-utils check the Debian package against Debian's own rules.
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev chromium clang
               libclang-rt-14-dev dpkg-dev lintian desktop-file-utils)
# The Windows build (scripts/windows.sh): the cross compiler, the tools that build libsodium
# from its Debian source, Asio for the intake, the icon's converters, NSIS for the installer
# and Wine for its tests, with a display of their own for the notification-area icon's (Asio
# comes with the runtime packages).
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix dpkg-dev autoconf automake libtool
                  librsvg2-bin icoutils nsis wine wine64 xvfb xauth)

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    # Node.js with npm drives the browser tests; any installed Node.js 18 or newer will do.
    if [ "${NEED_NODE:-0}" = 1 ] && ! command -v npm >/dev/null 2>&1; then
        missing+=(nodejs npm)
    fi
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    if [ "$(id -u)" != 0 ]; then sudo="sudo"; fi
    echo "Installing missing packages: ${missing[*]}" >&2
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_jobs() {
    nproc 2>/dev/null || echo 2
}

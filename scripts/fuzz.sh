#!/usr/bin/env bash
# Builds the fuzz targets with clang (build/fuzz) and runs each for SECONDS (default 5) on its
# seed corpus, one core each. What a run finds new is kept in build/fuzz/corpus/<name>, never
# in the repository; a crash, a sanitizer report or a leak fails the script.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
seconds=${1:-5}
shift || true
build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-O1 -g" -DRISTGRAD_FUZZ=ON -DRISTGRAD_TESTS=OFF >/dev/null
cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-4}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for src in fuzz/*_fuzz.cpp; do
        name=$(basename "$src" .cpp)
        targets+=("${name%_fuzz}")
    done
fi
# Leaks are findings too, whatever the caller set for its own tests.
export ASAN_OPTIONS=detect_leaks=1
status=0
for name in "${targets[@]}"; do
    work="$build/corpus/$name"
    mkdir -p "$work" "$build/crashes/$name"
    echo "fuzzing $name for ${seconds}s" >&2
    if ! "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$build/crashes/$name/" \
            "$work" "fuzz/$name/corpus" >"$build/$name.log" 2>&1; then
        tail -n 40 "$build/$name.log" >&2
        status=1
    fi
done
exit $status

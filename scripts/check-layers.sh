#!/usr/bin/env bash
# Checks that every #include of src/ goes down the layers of the engine or stays inside its
# folder, and that the service folders do not include each other in a circle. Prints each
# offending include and exits 1; with --graph prints the include counts between folders.
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/.." && pwd)/src}
graph=0
[ "${2:-}" = --graph ] && graph=1

# Bottom to top, by folder alone: the World and the plain records of every subsystem sit in
# world/, just above base/ and platform/, so every layer may read them.
rank() {
    case "$1" in
        base/* | platform/* | system/*) echo 0 ;;
        world/*) echo 1 ;;
        pages/*) echo 2 ;;
        items/*) echo 3 ;;
        character/*) echo 4 ;;
        chat/* | combat/* | town/* | storage/*) echo 5 ;;
        app/*) echo 6 ;;
        web/*) echo 7 ;;
        main.cpp) echo 8 ;;
        *) echo 9 ;;
    esac
}

status=0
declare -A pairs=() uses=()
while IFS= read -r line; do
    file=${line%%:*}
    file=${file#"$src"/}
    inc=${line#*\"}
    inc=${inc%%\"*}
    from_dir=${file%%/*}
    to_dir=${inc%%/*}
    [ "$from_dir" = "$to_dir" ] && continue
    pairs["$from_dir -> $to_dir"]=$((${pairs["$from_dir -> $to_dir"]:-0} + 1))
    rf=$(rank "$file")
    rt=$(rank "$inc")
    # Reading a record header ties no subsystem to another.
    [ "$rt" -gt 1 ] && uses["$from_dir -> $to_dir"]=1
    if [ "$rt" -gt "$rf" ] || { [ "$rt" -eq "$rf" ] && [ "$rt" -ne 1 ] && [ "$rt" -ne 5 ]; }; then
        echo "include runs up: $file -> $inc"
        status=1
    fi
done < <(grep -rn '^#include "' "$src" --include='*.h' --include='*.cpp')

# Services may use each other, never in a circle.
services=(chat combat town storage)
for a in "${services[@]}"; do
    for b in "${services[@]}"; do
        if [ "$a" \< "$b" ] && [ -n "${uses["$a -> $b"]:-}" ] && [ -n "${uses["$b -> $a"]:-}" ]; then
            echo "services include each other: $a <-> $b"
            status=1
        fi
    done
done

if [ "$graph" = 1 ]; then
    for k in "${!pairs[@]}"; do printf '%4d  %s\n' "${pairs[$k]}" "$k"; done | sort -k2
fi
exit $status

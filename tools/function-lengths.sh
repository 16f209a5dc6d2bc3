#!/bin/bash
# Lengths of the functions of tools/, counted by clang-tidy: every function definition with its
# length in lines, from the line of its opening brace to the line of its closing brace, both
# included (a lambda counts in the function that holds it), longest first, then a summary.
#   tools/function-lengths.sh BUILD_DIR      (a build configured with compile_commands.json)
set -euo pipefail
build=${1:?usage: tools/function-lengths.sh BUILD_DIR}
top=$(cd "$(dirname "$0")/.." && pwd)
mapfile -t files < <(find "$top/tools" -name '*.cpp' | sort)
clang-tidy -p "$build" --quiet -header-filter='/tools/' -checks='-*,readability-function-size' \
    -config='{CheckOptions: [{key: readability-function-size.LineThreshold, value: 0}]}' \
    "${files[@]}" 2>/dev/null |
    awk -v top="$top/" '
        /warning: function .* exceeds/ {
            match($0, /function \x27[^\x27]*\x27/); name = substr($0, RSTART + 10, RLENGTH - 11)
            split($1, p, ":"); loc = p[1] ":" p[2]; sub(top, "", loc)
        }
        /note: [0-9]+ lines including/ {
            for (i = 1; i <= NF; i++) if ($i == "lines") print $(i - 1) + 1, loc, name
        }' |
    sort -u -k2,2 | sort -k1,1rn -k2,2 |
    awk '{ print; n++; len[n] = $1; if ($1 > 40) over40++; if ($1 > 60) over60++ }
         END { printf "%d functions, median %d lines, %d over 40, %d over 60\n",
                      n, len[int((n + 1) / 2)], over40, over60 }'

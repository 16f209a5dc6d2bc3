#!/usr/bin/env bash
# Checks that every field of the records in src/world/ says what it holds: a comment at the end
# of its line or a comment line right above it. Prints each field without one and exits 1.
#   scripts/check-record-fields.sh [SRC]
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/.." && pwd)/src}

status=0
for header in "$src"/world/*.h; do
    awk -v file="${header#"$src"/}" '
        function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
        {
            code = $0
            sub(/\/\/.*/, "", code)
            code = trim(code)
            head = code
            sub(/=.*/, "", head)
            gsub(/\{\}/, "", head)
            if (depth > 0 && kind[depth] == "record" && code ~ /;$/ && code != "};" &&
                code !~ /operator/ && head !~ /[({]/ &&
                code !~ /^(using|static|friend|return|typedef|enum|struct|class|template)[ (:<]/ &&
                $0 !~ /\/\// && trim(previous) !~ /^\/\//) {
                print file ":" NR ": " code
                missing++
            }
            n = length(code)
            for (i = 1; i <= n; i++) {
                c = substr(code, i, 1)
                if (c == "{") {
                    before = substr(code, 1, i - 1)
                    kind[++depth] = (before ~ /(^|[^a-z_])(struct|class)[ \t]/ && before !~ /\(/) ? "record" : "other"
                } else if (c == "}" && depth > 0) {
                    depth--
                }
            }
            previous = $0
        }
        END { exit missing > 0 }
    ' "$header" || status=1
done
exit $status

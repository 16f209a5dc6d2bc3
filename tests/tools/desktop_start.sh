#!/usr/bin/env bash
# The Windows program started as the Start menu starts it (no console, no standard handles; the
# launcher no_handles.exe, under Wine) writes its messages, the address first, to ristgrad.log in
# its game folder. While it plays, a second start on the same folder, from the desktop or from a
# console, serves nothing, says so in one line (in the log, or on standard error) and ends with a
# failure status; the first plays on and ends when asked.
#   desktop_start.sh RISTGRAD_EXE NO_HANDLES_EXE GAME_FOLDER
set -euo pipefail
program=$1
launcher=$2
stage=$3
fail() { echo "desktop_start: $*" >&2; [ -f "${log:-}" ] && sed 's/^/  log: /' "$log" >&2; exit 1; }
work=$(mktemp -d)
first=""
cleanup() {
    [ -n "$first" ] && kill "$first" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
game=$work/game
cp -r "$stage" "$game"
log=$game/ristgrad.log
win() { winepath -w "$1" 2>/dev/null | tr -d '\r'; }
program_w=$(win "$program")
game_w=$(win "$game")

wine "$launcher" "$program_w" --no-browser --port 0 --game-dir "$game_w" &
first=$!
address=""
for _ in $(seq 1 300); do
    address=$(grep -a -m1 -o 'http://[^[:space:]]*' "$log" 2>/dev/null || true)
    [ -n "$address" ] && break
    kill -0 "$first" 2>/dev/null || fail "the program ended at start"
    sleep 0.2
done
[ -n "$address" ] || fail "no address reached ristgrad.log"
hostport=${address#http://}
hostport=${hostport%%/*}
port=${hostport##*:}
token=${address##*\?t=}
ask() {
    curl -s -o /dev/null -w '%{http_code}' -H "Host: $hostport" -H "X-Ristgrad-Token: $token" "$@"
}
[ "$(ask "http://127.0.0.1:$port/p/wb/")" = 200 ] || fail "the game does not answer at $address"

# A second start from the desktop: one line in the log, a failure status, nothing served.
lines=$(wc -l < "$log")
set +e
wine "$launcher" "$program_w" --no-browser --port 0 --game-dir "$game_w"
status=$?
set -e
[ "$status" -ne 0 ] || fail "a second desktop start on the folder ended with status 0"
added=$(tail -n +"$((lines + 1))" "$log" | tr -d '\r')
[ "$(printf '%s\n' "$added" | wc -l)" -eq 1 ] || fail "the second start wrote: $added"
grep -q 'is in use by another running program of the game' <<< "$added" ||
    fail "the second start said: $added"
# A second start from a console says it there.
set +e
said=$(wine "$program" --no-browser --port 0 --game-dir "$game_w" 2>&1 >/dev/null | tr -d '\r')
status=$?
set -e
[ "$status" -ne 0 ] || fail "a second console start on the folder ended with status 0"
grep -q 'is in use by another running program of the game' <<< "$said" ||
    fail "the second console start said: $said"
[ "$(ask "http://127.0.0.1:$port/p/wb/")" = 200 ] || fail "the first game stopped answering"

# The first ends when its window is closed, and says so in the log.
[ "$(ask -X POST -H 'Content-Type: application/json' --data '{"action":"window.close"}' \
    "http://127.0.0.1:$port/ui")" = 204 ] || fail "the close was not taken"
for _ in $(seq 1 150); do
    kill -0 "$first" 2>/dev/null || break
    sleep 0.2
done
kill -0 "$first" 2>/dev/null && fail "the program did not end after its window closed"
wait "$first" || fail "the program ended with status $?"
first=""
grep -aq 'the game is served on 127.0.0.1' "$log" || fail "the log lacks the host's messages"
grep -aq 'the game has ended' "$log" || fail "the log lacks the end"
echo "desktop_start: the desktop start logged to ristgrad.log; second starts were refused"

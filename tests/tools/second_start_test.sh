#!/usr/bin/env bash
# Two starts on one game folder, the Windows program under Wine (on a display of its own:
# xvfb-run; the test's stand-in is the browser): the second start finds the folder held, shows the
# running game (its window to the front, or a new tab with a fresh key) and ends at once saying
# so; only one game runs.
#   second_start_test.sh RISTGRAD_EXE STAND_IN_EXE
set -euo pipefail
exe=$1
stand_in=$2
fail() { echo "second_start_test: $*" >&2; exit 1; }
export WINEDEBUG=-all
work=$(mktemp -d)
program=
trap 'kill "$program" 2>/dev/null || true; wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix
wineboot -i >/dev/null 2>&1
win_stand_in=$(winepath -w "$stand_in" 2>/dev/null | tr -d '\r')
# The stand-in opens the addresses and the pages the system opens in a browser.
for kind in http https htmlfile; do
    wine reg add "HKCR\\$kind\\shell\\open\\command" /ve \
        /d "\"$win_stand_in\" \"%1\"" /f >/dev/null 2>&1
done
wine reg add "HKCR\\.html" /ve /d htmlfile /f >/dev/null 2>&1
wait_for() {
    for _ in $(seq 1 300); do [ -e "$1" ] && return 0; sleep 0.1; done
    fail "no $1"
}

for how in tab window; do
    game=$work/$how
    tabs=$work/$how-tabs
    mkdir -p "$game" "$tabs"
    win_game=$(winepath -w "$game" 2>/dev/null | tr -d '\r')
    export RISTGRAD_STAND_IN_TABS=$tabs
    if [ "$how" = tab ]; then
        wine "$exe" --game-dir "$win_game" --port 0 --tab > "$work/out" 2> "$work/err" &
        program=$!
        wait_for "$tabs/tab-1/cookie"
    else
        wine "$exe" --game-dir "$win_game" --port 0 --browser "$win_stand_in" \
            > "$work/out" 2> "$work/err" &
        program=$!
        wait_for "$game/window/cookie"
    fi
    # The second start, as from the Start menu: it ends at once.
    start=$(date +%s)
    wine "$exe" --game-dir "$win_game" --port 0 > "$work/out2" 2> "$work/err2" ||
        fail "$how: the second start failed: $(tr -d '\r' < "$work/err2")"
    [ $(( $(date +%s) - start )) -lt 20 ] || fail "$how: the second start took too long"
    said=$(tr -d '\r' < "$work/err2")
    grep -q "is already running" <<< "$said" || fail "$how: the second start said: $said"
    ! grep -q '^http://' "$work/out2" || fail "$how: the second start served a game of its own"
    kill -0 "$program" 2>/dev/null || fail "$how: the first game ended"
    if [ "$how" = tab ]; then
        grep -q "a new tab" <<< "$said" || fail "tab: $said"
        wait_for "$tabs/tab-2/cookie"
    else
        grep -q "brought to the front" <<< "$said" || fail "window: $said"
        [ ! -e "$tabs/tab-1" ] || fail "window: a tab opened beside the window"
    fi
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
done
echo "second_start_test: a second start showed the running game (a new tab, its window) and ended"

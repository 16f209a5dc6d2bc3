#!/usr/bin/env bash
# The Windows program's own window under Wine (on a display of its own: xvfb-run), with the
# test's stand-in as its browser: the program starts it as an application window with a profile
# in the game folder; the page's user creates a character and ticks the auto-save; "Свернуть"
# hides the window (the notification-area icon is the way back) and "Показать" shows it again;
# closing the window ends the program, which has saved the character.
#   window_test.sh RISTGRAD_EXE STAND_IN_EXE
set -euo pipefail
exe=$1
stand_in=$2
fail() { echo "window_test: $*" >&2; exit 1; }
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'kill "$program" 2>/dev/null || true; wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
# A prefix of its own, whose desktop has this display (see on_a_display.sh).
export WINEPREFIX=$work/prefix
wineboot -i >/dev/null 2>&1
game=$work/game
mkdir -p "$game"
win_game=$(winepath -w "$game" 2>/dev/null | tr -d '\r')
win_stand_in=$(winepath -w "$stand_in" 2>/dev/null | tr -d '\r')

RISTGRAD_STAND_IN_PLAY=Okno wine "$exe" --game-dir "$win_game" --port 0 \
    --browser "$win_stand_in" > "$work/out" 2> "$work/err" &
program=$!
for _ in $(seq 1 600); do [ -f "$game/window/ready" ] && break; sleep 0.1; done
[ -f "$game/window/ready" ] || fail "the window never played: $(tr -d '\r' < "$work/err")"
args=$(tr -d '\r' < "$game/window/arguments")
grep -q '^--app=file:///.*\.html$' <<< "$args" || fail "not an application window: $args"
! grep -q '?t=' <<< "$args" || fail "the key on the command line: $args"
grep -qF -- "--user-data-dir=$win_game\\window" <<< "$args" || fail "not the game's profile: $args"
grep -q '^--window-size=[0-9]*,[0-9]*$' <<< "$args" || fail "no size: $args"
! grep -q -- '--class=' <<< "$args" || fail "a Linux window class on Windows: $args"
[ ! -e "$game/Okno.rgsav" ] || fail "saved before the window closed"

# The page's clicks, one at a time, and the window's state after each.
click() {
    printf '%s' "$1" > "$game/window/action.part"
    mv "$game/window/action.part" "$game/window/action"
    for _ in $(seq 1 100); do [ -e "$game/window/action" ] || break; sleep 0.1; done
}
window_is() {
    for _ in $(seq 1 100); do [ "$(cat "$game/window/visibility" 2>/dev/null)" = "$1" ] && return 0; sleep 0.1; done
    fail "the window is not $1 but $(cat "$game/window/visibility" 2>/dev/null)"
}
window_is shown
click '{"action":"menu.svernut"}'
window_is hidden
click '{"action":"tray.show"}'
window_is shown

echo closed > "$game/window/close"
for _ in $(seq 1 300); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$program" 2>/dev/null || fail "the program went on after its window closed"
wait "$program" || fail "the program ended with status $?"
[ -f "$game/Okno.rgsav" ] || fail "no auto-save when the window closed: $(tr -d '\r' < "$work/err")"
grep -q "the game's window was closed" "$work/err" || fail "$(tr -d '\r' < "$work/err")"
echo "window_test: the window opened as an application window, hid in the notification area and came back, and its close ended the game with the auto-save"

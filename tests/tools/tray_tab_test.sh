#!/usr/bin/env bash
# The Windows program in a tab of the default browser under Wine (on a display of its own:
# xvfb-run), the test's stand-in being that browser: the notification-area icon is there for the
# whole run, so a closed tab is never the end of the way back: a click on the icon opens the game
# again in a new tab, and "Выход" of its menu asks "Вы действительно хотите выйти ?" in the
# game's box and, answered "Да", ends the game with the auto-save.
#   tray_tab_test.sh RISTGRAD_EXE STAND_IN_EXE
set -euo pipefail
exe=$1
stand_in=$2
fail() { echo "tray_tab_test: $*" >&2; exit 1; }
export WINEDEBUG=-all
work=$(mktemp -d)
trap 'kill "$program" 2>/dev/null || true; wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
prefix_dir=$work/prefix
# A prefix of its own: the default browser is changed there.
export WINEPREFIX=$prefix_dir
wineboot -i >/dev/null 2>&1
game=$work/game
tabs=$work/tabs
mkdir -p "$game" "$tabs"
win_game=$(winepath -w "$game" 2>/dev/null | tr -d '\r')
win_stand_in=$(winepath -w "$stand_in" 2>/dev/null | tr -d '\r')
# The stand-in opens the addresses and the pages the system opens in a browser.
for kind in http https htmlfile; do
    wine reg add "HKCR\\$kind\\shell\\open\\command" /ve \
        /d "\"$win_stand_in\" \"%1\"" /f >/dev/null 2>&1
done
wine reg add "HKCR\\.html" /ve /d htmlfile /f >/dev/null 2>&1

export RISTGRAD_STAND_IN_TABS=$tabs RISTGRAD_STAND_IN_PLAY=Vkladka
wine "$exe" --game-dir "$win_game" --port 0 --tab > "$work/out" 2> "$work/err" &
program=$!
wait_for() {
    for _ in $(seq 1 300); do [ -e "$1" ] && return 0; sleep 0.1; done
    fail "no $1: $(tr -d '\r' < "$work/err")"
}
wait_for "$tabs/tab-1/ready"
# The browser is given a page of the user's own, never the key itself.
! grep -q "?t=" "$tabs/tab-1/arguments" || fail "the key on the command line: $(cat "$tabs/tab-1/arguments")"
grep -qi '\.html' "$tabs/tab-1/arguments" || fail "the tab got $(cat "$tabs/tab-1/arguments")"

# The tab closed: the game goes on, and its icon brings it back in a new tab.
echo closed > "$tabs/tab-1/close"
sleep 2
kill -0 "$program" 2>/dev/null || fail "the game ended with its tab"
wine "$stand_in" --tray left || fail "no icon to click"
wait_for "$tabs/tab-2/cookie"

# "Выход" of the icon's menu: the game's own question, answered in the new tab.
[ ! -e "$game/Vkladka.rgsav" ] || fail "saved before leaving"
wine "$stand_in" --tray exit || fail "no menu to choose from"
wait_for "$tabs/tab-2/asked"
for _ in $(seq 1 300); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$program" 2>/dev/null || fail "the game went on after \"Выход\""
[ -f "$game/Vkladka.rgsav" ] || fail "no auto-save on leaving: $(tr -d '\r' < "$work/err")"
echo "tray_tab_test: the icon stayed with the tab closed, brought the game back in a new tab, and its \"Выход\" asked and left with the auto-save"

#!/usr/bin/env bash
# The Windows installer under Wine: it installs the program and its shipped files under Program
# Files with a Start-menu entry "Ристград"; the installed program plays in %LOCALAPPDATA%\ristgrad;
# the uninstaller removes the program, its entry and the copies of its shipped files in the game
# folder, and leaves the player's own files (saves, settings, sheets, battle logs) alone.
#   installer_test.sh SETUP_EXE
# It runs in a Wine prefix of its own: installing and removing a program there would hold up the
# other tests' programs in a shared one.
set -euo pipefail
setup=$1
fail() { echo "installer_test: $*" >&2; exit 1; }
prefix_dir=$(mktemp -d)
export WINEPREFIX=$prefix_dir/prefix WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$prefix_dir"' EXIT
wineboot -i >/dev/null 2>&1
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
# A system folder's name (asked again while a busy new prefix does not answer yet).
windows_env() {
    local value=""
    for _ in 1 2 3 4 5; do
        value=$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')
        [ -n "$value" ] && [ "$value" != "%$1%" ] && break
        sleep 1
    done
    [ -n "$value" ] && [ "$value" != "%$1%" ] || fail "Wine names no %$1%"
    echo "$value"
}

programs=$(unix_path "$(windows_env ProgramFiles)")
menu=$(unix_path "$(windows_env ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs")
local_data=$(unix_path "$(windows_env LOCALAPPDATA)")
installed="$programs/Ristgrad"
game="$local_data/ristgrad"
rm -rf "$game"

wine "$setup" /S
[ -f "$installed/ristgrad.exe" ] || fail "no program in $installed"
[ -f "$installed/game/shipped.manifest" ] || fail "no shipped files beside the program"
[ -f "$menu/Ристград.lnk" ] || fail "no Start-menu entry \"Ристград\" in $menu"

# The installed program, without --game-dir, plays in the per-user folder.
out=$(mktemp)
wine "$installed/ristgrad.exe" --no-browser --port 0 > "$out" 2>/dev/null &
program=$!
for _ in $(seq 1 300); do [ -s "$out" ] && break; sleep 0.1; done
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
grep -q '^http://ristgrad-[0-9a-f]*\.localhost:[0-9]*/?t=' "$out" || fail "no address printed: $(cat "$out")"
rm -f "$out"
[ -f "$game/shipped.manifest" ] || fail "the game folder $game was not prepared"
[ -f "$game/main.txt" ] && [ -d "$game/ItImages" ] || fail "no shipped files in $game"
printf 'a save' > "$game/Вася.rgsav"
printf 'checked=0-2-0' > "$game/settings.set"
printf 'Вася' > "$game/settings.login"
mkdir -p "$game/info" "$game/logs/Вася"
printf 'sheet' > "$game/info/Вася.html"
printf 'h' > "$game/logs/Вася/history.tsv"

# NSIS's uninstaller runs from a copy of itself: wait for it to finish.
wine "$installed/Uninstall.exe" /S
for _ in $(seq 1 300); do
    [ -e "$installed/ristgrad.exe" ] || [ -e "$menu/Ристград.lnk" ] || break
    sleep 0.1
done
[ ! -e "$installed/ristgrad.exe" ] || fail "the uninstaller left the program"
[ ! -e "$menu/Ристград.lnk" ] || fail "the uninstaller left the Start-menu entry"
[ "$(cat "$game/Вася.rgsav")" = "a save" ] || fail "the uninstaller touched the player's save"
for kept in settings.set settings.login info/Вася.html logs/Вася/history.tsv; do
    [ -f "$game/$kept" ] || fail "the uninstaller removed the player's $kept"
done
# Of the shipped files' copies nothing is left: only the player's own files and folders.
left=$(cd "$game" && find . -mindepth 1 -maxdepth 1 | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
# (The program's own files stay: its log, the folder's lock file, which a later start locks again,
# and the invitation for second starts of a program that was killed before it could take it away.)
left=$(sed 's/ristgrad\.log //; s/ristgrad\.lock //; s/ristgrad\.show //' <<< "$left")
[ "$left" = "info logs settings.login settings.set Вася.rgsav " ] ||
    fail "the uninstaller left in $game: $left"
echo "installer_test: installed, played in $game, uninstalled; the shipped copies are gone, the player's files are still there"

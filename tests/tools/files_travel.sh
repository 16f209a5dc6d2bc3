#!/usr/bin/env bash
# A save, settings.set and a kept battle log written by the Linux program and by the Windows one
# (under Wine) are the same bytes, and each program loads what the other wrote as it loads its
# own.   files_travel.sh LINUX_FILE_EXCHANGE WINDOWS_FILE_EXCHANGE_EXE GAME_FOLDER
set -euo pipefail
linux=$1
windows=$2
stage=$3
# The kept log is named after the local time of the battle.
export TZ=UTC
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$stage" "$work/linux"
cp -r "$stage" "$work/windows"
fail() { echo "files_travel: $*" >&2; exit 1; }

# The Windows program ends its printed lines with CR LF.
on_windows() { wine "$windows" "$@" | tr -d '\r'; }

"$linux" write "$work/linux" > "$work/linux.kept"
on_windows write "$work/windows" > "$work/windows.kept"
cmp -s "$work/linux.kept" "$work/windows.kept" || fail "the kept logs are named differently"
log=$(cat "$work/linux.kept")
for file in "Вася.rgsav" settings.set "$log"; do
    [ -s "$work/linux/$file" ] || fail "the Linux program wrote no $file"
    cmp "$work/linux/$file" "$work/windows/$file" || fail "$file differs between the systems"
done

"$linux" read "$work/linux" > "$work/linux-reads-linux"
"$linux" read "$work/windows" > "$work/linux-reads-windows"
on_windows read "$work/linux" > "$work/windows-reads-linux"
on_windows read "$work/windows" > "$work/windows-reads-windows"
grep -qx "name Вася" "$work/linux-reads-linux" || fail "the save did not load: $(cat "$work/linux-reads-linux")"
grep -qx "settings 110" "$work/linux-reads-linux" || fail "the settings did not load"
grep -qx "log $log [0-9]* 1" "$work/linux-reads-linux" || fail "the kept log was not found"
for other in linux-reads-windows windows-reads-linux windows-reads-windows; do
    diff "$work/linux-reads-linux" "$work/$other" || fail "$other differs"
done
echo "files_travel: the save, the settings and the battle log read the same on both systems"

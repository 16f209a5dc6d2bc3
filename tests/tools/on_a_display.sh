#!/usr/bin/env bash
# Runs a Windows test program under Wine on a display of its own (xvfb-run), in a Wine prefix of
# its own: a prefix whose wine server other tests started without a display has a desktop that
# cannot show a window.
#   on_a_display.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
xvfb-run -a bash -c 'wineboot -i >/dev/null 2>&1; wine "$@"' wine "$@"

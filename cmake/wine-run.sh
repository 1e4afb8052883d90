#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine, quietly, in the wine prefix that
# WINEPREFIX names (test.sh makes a fresh one in a temporary folder) or else in one beside the
# build. Standard output and error pass through unchanged; the exit code is the program's.
set -euo pipefail
export WINEDEBUG=-all
export WINEPREFIX=${WINEPREFIX:-${JURIX_WINEPREFIX:-$HOME/.jurix-wine}}
if command -v wine >/dev/null 2>&1; then
    exec wine "$@"
fi
exec /usr/lib/wine/wine64 "$@"

#!/usr/bin/env bash
# A window test program's cases named *OnARealScreen* on real X servers without a window
# manager, one server for each screen size given, which the cases read from JURIX_XVFB_SCREEN.
# There the windows' frames are real, as the offscreen platform's are not. Exits 77 (skipped)
# where no virtual X server is to be had.
#   xvfb_screens.sh PROGRAM WIDTHxHEIGHT...
set -euo pipefail
program=$1
shift

if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
    echo "xvfb-run oder Xvfb fehlt: übersprungen"
    exit 77
fi
# The X libraries keep a little memory to the end of the process, which is theirs to keep.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export QT_QPA_PLATFORM=xcb
for screen in "$@"; do
    echo "Bildschirm $screen"
    JURIX_XVFB_SCREEN=$screen xvfb-run -a -s "-screen 0 ${screen}x24" "$program" \
        --gtest_filter='*OnARealScreen*'
done

#!/usr/bin/env bash
# A window test program's cases named *OnARealScreen* on real X servers, one server for each
# screen size given, which the cases read from JURIX_XVFB_SCREEN: first without a window manager,
# then, where openbox is installed, under it. There the windows' frames are real, as the
# offscreen platform's are not, and under the window manager they arrive as on a desktop: some
# moments after the window appeared. Exits 77 (skipped) where no virtual X server is to be had.
#   xvfb_screens.sh PROGRAM WIDTHxHEIGHT...
set -euo pipefail

source "$(dirname "$0")/window_manager.sh"

# The cases on a server already started, under openbox.
if [ "${1:-}" = --inside-openbox ]; then
    start_window_manager || true
    exec "$2" --gtest_filter='*OnARealScreen*'
fi

program=$1
shift

if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
    echo "xvfb-run oder Xvfb fehlt: übersprungen"
    exit 77
fi
# The X libraries keep a little memory to the end of the process, which is theirs to keep.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
for screen in "$@"; do
    echo "Bildschirm $screen ohne Fenstermanager"
    JURIX_XVFB_SCREEN=$screen xvfb-run -a -s "-screen 0 ${screen}x24" "$program" \
        --gtest_filter='*OnARealScreen*'
    if window_manager_available; then
        echo "Bildschirm $screen mit openbox"
        JURIX_XVFB_SCREEN=$screen xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" "$0" \
            --inside-openbox "$program"
    fi
done

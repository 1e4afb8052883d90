#!/usr/bin/env bash
# The program's windows on real X servers without a window manager, on the screens of the
# laptops at a pool: 1280×800, 1024×768 and 1366×768. Every window, opened as a person opens it,
# must lie wholly on the screen. Exits 77 (skipped) where no virtual X server is to be had.
set -euo pipefail
test_app=$1

if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
    echo "xvfb-run oder Xvfb fehlt: übersprungen"
    exit 77
fi
# The X libraries keep a little memory to the end of the process, which is theirs to keep.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export QT_QPA_PLATFORM=xcb
for screen in 1280x800 1024x768 1366x768; do
    echo "Bildschirm $screen"
    JURIX_XVFB_SCREEN=$screen xvfb-run -a -s "-screen 0 ${screen}x24" "$test_app" \
        --gtest_filter='*OnARealScreen*'
done

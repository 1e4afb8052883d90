#!/usr/bin/env bash
# The main window, and the plan window opened by F11, on a real X server with a screen of
# 1280×800 and no window manager: each whole window must lie on the screen. Exits 77 (skipped)
# where no virtual X server is to be had.
set -euo pipefail
test_app=$1

if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
    echo "xvfb-run oder Xvfb fehlt: übersprungen"
    exit 77
fi
# The X libraries keep a little memory to the end of the process, which is theirs to keep.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x800x24" "$test_app" --gtest_filter='*OnARealScreen*'

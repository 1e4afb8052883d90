#!/usr/bin/env bash
# The window "Kampfrichtergestellung" beside a check-in window on a real X server without a
# window manager, on a screen of 1024×768 and of 1366×768: it must lie wholly on the screen and
# off the check-in window's result panel. Exits 77 (skipped) where no virtual X server is to be
# had.
set -euo pipefail
test_gestellung=$1

if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
    echo "xvfb-run oder Xvfb fehlt: übersprungen"
    exit 77
fi
# The X libraries keep a little memory to the end of the process, which is theirs to keep.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export QT_QPA_PLATFORM=xcb
for screen in 1024x768 1366x768; do
    xvfb-run -a -s "-screen 0 ${screen}x24" "$test_gestellung" --gtest_filter='*OnARealScreen*'
done

#!/usr/bin/env bash
# A window test program's cases named *OnARealScreen* on real X servers, one server for each
# screen size given, which the cases read from JURIX_XVFB_SCREEN: first without a window manager,
# then, where openbox is installed, under it. There the windows' frames are real, as the
# offscreen platform's are not, and under the window manager they arrive as on a desktop: some
# moments after the window appeared. Exits 77 (skipped) where no virtual X server is to be had.
#   xvfb_screens.sh PROGRAM WIDTHxHEIGHT...
set -euo pipefail

# Run by openbox once it manages the screen: the cases, their exit status kept, then openbox
# told to end.
if [ "${1:-}" = --inside-openbox ]; then
    status_file=$2
    program=$3
    status=0
    "$program" --gtest_filter='*OnARealScreen*' || status=$?
    echo "$status" >"$status_file"
    openbox --exit
    exit 0
fi

program=$1
shift

if ! command -v xvfb-run >/dev/null || ! command -v Xvfb >/dev/null; then
    echo "xvfb-run oder Xvfb fehlt: übersprungen"
    exit 77
fi
# The X libraries keep a little memory to the end of the process, which is theirs to keep.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export QT_QPA_PLATFORM=xcb
status_file=$(mktemp)
trap 'rm -f "$status_file"' EXIT
for screen in "$@"; do
    echo "Bildschirm $screen ohne Fenstermanager"
    JURIX_XVFB_SCREEN=$screen xvfb-run -a -s "-screen 0 ${screen}x24" "$program" \
        --gtest_filter='*OnARealScreen*'
    if command -v openbox >/dev/null; then
        echo "Bildschirm $screen mit openbox"
        echo 1 >"$status_file"
        JURIX_XVFB_SCREEN=$screen xvfb-run -a -s "-screen 0 ${screen}x24" openbox --sm-disable \
            --startup "$(printf '%q ' "$0" --inside-openbox "$status_file" "$program")"
        status=$(cat "$status_file")
        if [ "$status" != 0 ]; then
            exit "$status"
        fi
    fi
done

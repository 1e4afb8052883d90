# Sourced by the scripts that run the program on a virtual X server: starts openbox on the
# current display and returns once it manages the screen, which it says on the root window.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    for _ in $(seq 100); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
            return 0
        fi
        sleep 0.1
    done
    echo "openbox verwaltet den Bildschirm nicht" >&2
    return 1
}

# Whether openbox, and xprop to see it start, are installed.
window_manager_available() {
    command -v openbox >/dev/null && command -v xprop >/dev/null
}

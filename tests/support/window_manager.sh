# Sourced by the scripts that run the program on a virtual X server: starts openbox on the
# current display and returns once it manages the screen, which it says on the root window. An
# openbox that ends before that (it has been seen to on a busy machine) is started again, twice
# at most; when none came up, what the last one said is shown and the cases run on the bare
# screen, as in the run before, rather than fail for the window manager's sake. The servers run
# with -noreset, so that a look with xprop is never the last client to leave while openbox is
# still connecting.
start_window_manager() {
    local log
    log=$(mktemp)
    for _ in 1 2 3; do
        openbox --sm-disable >"$log" 2>&1 &
        local pid=$!
        for _ in $(seq 100); do
            if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
                rm -f "$log"
                return 0
            fi
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    done
    echo "Hinweis: openbox verwaltet den Bildschirm nicht, die Fälle laufen ohne Fenstermanager:" >&2
    cat "$log" >&2
    rm -f "$log"
    return 1
}

# Whether openbox, and xprop to see it start, are installed.
window_manager_available() {
    command -v openbox >/dev/null && command -v xprop >/dev/null
}

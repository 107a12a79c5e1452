# Sourced by the scripts that run the real program on an X server of their
# own: the tests, the package check, the screenshots and the start-up
# benchmark. Never the user's display, and never a TCP port.
#
#   start_private_x WORK_DIR [LOG]
#
# Starts Xvfb (screen REEFWICK_X_SCREEN, default 1280x1024x24) on the first
# free display, waits (at most 10 s) until it answers, exports DISPLAY and
# sets xvfb_pid for the caller's clean-up.
# Returns non-zero when the server does not come up.
start_private_x() {
    local work=$1 log=${2:-/dev/null} attempt
    # Servers started side by side (the test suite runs its sessions in
    # parallel) can race for a display number; a server that does not answer
    # is replaced, at most twice.
    for attempt in 1 2 3; do
        rm -f "$work/display"
        Xvfb -displayfd 3 -screen 0 "${REEFWICK_X_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>"$log" &
        xvfb_pid=$!
        for _ in $(seq 200); do
            [ -s "$work/display" ] && break
            kill -0 "$xvfb_pid" 2>/dev/null || break
            sleep 0.05
        done
        if [ -s "$work/display" ]; then
            export DISPLAY=":$(cat "$work/display")"
            for _ in $(seq 100); do
                kill -0 "$xvfb_pid" 2>/dev/null || break
                if ! command -v xprop >/dev/null || timeout 5 xprop -root >/dev/null 2>&1; then
                    return 0
                fi
                sleep 0.05
            done
        fi
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    done
    return 1
}

# start_window_manager WORK_DIR [LOG]
#
# Starts openbox on the private server (DISPLAY) with no session manager and
# waits (at most 10 s) until it has taken the screen, so that focus,
# stacking and frames are the window manager's. Sets wm_pid for the caller's
# clean-up. Returns non-zero when it does not come up.
start_window_manager() {
    local work=$1 log=${2:-/dev/null}
    HOME="$work" XDG_CONFIG_HOME="$work/.config" openbox --sm-disable >"$log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 200); do
        timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$wm_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# The EXIT trap of a script that starts the program on such a server:
# stops the program (program_pid), the window manager (wm_pid) and the
# server (xvfb_pid), each when set, and removes the script's work folder.
stop_private_session() {
    for pid in ${program_pid:-} ${wm_pid:-} ${xvfb_pid:-}; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}

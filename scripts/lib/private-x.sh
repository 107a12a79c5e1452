# Sourced by the scripts that run the real program on an X server of their
# own: the tests, the package check, the screenshots and the start-up
# benchmark. Never the user's display, and never a TCP port.
#
#   start_private_x WORK_DIR [LOG]
#
# Starts Xvfb (screen REEFWICK_X_SCREEN, default 1280x1024x24) on a free
# display of its own, waits (at most 10 s a server) until it answers, exports
# DISPLAY and sets xvfb_pid for the caller's clean-up.
# Returns non-zero when no server comes up.
#
# The display is chosen here, not by Xvfb's -displayfd: that mode takes no
# lock file, and servers started side by side (the test suite runs its
# sessions in parallel) then raced for one number, so that a session's
# server answered at first and its display was gone a moment later. A
# number is reserved by creating /tmp/.reefwick-display-N, which holds the
# reserving script's process id; a reservation whose process has ended is
# taken over. Xvfb's own lock file keeps out servers that are not ours.
start_private_x() {
    local work=$1 log=${2:-/dev/null} deadline number reservation
    for number in $(seq 100 199); do
        reservation=/tmp/.reefwick-display-$number
        if ! (set -C; echo $$ >"$reservation") 2>/dev/null; then
            local holder
            holder=$(cat "$reservation" 2>/dev/null || true)
            [ "$holder" = "$$" ] && continue
            { [ -n "$holder" ] && kill -0 "$holder" 2>/dev/null; } && continue
            # Left by a script that has ended: taken over, unless another
            # script got there first.
            rm -f "$reservation"
            (set -C; echo $$ >"$reservation") 2>/dev/null || continue
        fi
        Xvfb ":$number" -screen 0 "${REEFWICK_X_SCREEN:-1280x1024x24}" -nolisten tcp 2>"$log" &
        xvfb_pid=$!
        deadline=$(( SECONDS + 10 ))
        while (( SECONDS < deadline )) && kill -0 "$xvfb_pid" 2>/dev/null; do
            export DISPLAY=":$number"
            # Each question is short, so a server that does not answer
            # cannot hold the wait past its deadline.
            if { ! command -v xprop >/dev/null && [ -S "/tmp/.X11-unix/X$number" ]; } ||
                timeout 2 xprop -root >/dev/null 2>&1; then
                private_x_reservation=$reservation
                return 0
            fi
            sleep 0.05
        done
        # A server of someone else's on this number, or one that hangs.
        stop_process "$xvfb_pid"
        xvfb_pid=""
        rm -f "$reservation"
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
    local work=$1 log=${2:-/dev/null} deadline
    HOME="$work" XDG_CONFIG_HOME="$work/.config" openbox --sm-disable >"$log" 2>&1 &
    wm_pid=$!
    deadline=$(( SECONDS + 10 ))
    while (( SECONDS < deadline )); do
        timeout 2 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$wm_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# stop_process PID [PREFIX...]
#
# Asks the process PID to end (TERM), gives it 5 s, then kills it (KILL) and
# collects it when it is the script's child, so that no clean-up waits on a
# process that ignores the request. PREFIX (sudo) sends the signals to a
# process of another user. Nothing when PID is empty or already gone.
stop_process() {
    local pid=$1 deadline
    shift
    [ -n "$pid" ] || return 0
    "$@" kill -TERM "$pid" 2>/dev/null || return 0
    deadline=$(( SECONDS + 5 ))
    while [ -e "/proc/$pid" ] && (( SECONDS < deadline )); do
        sleep 0.1
    done
    "$@" kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# The EXIT trap of a script that starts the program on such a server:
# stops the program (program_pid), the window manager (wm_pid) and the
# server (xvfb_pid), each when set, and removes the script's work folder.
stop_private_session() {
    local pid
    for pid in ${program_pid:-} ${wm_pid:-} ${xvfb_pid:-}; do
        stop_process "$pid"
    done
    [ -n "${private_x_reservation:-}" ] && rm -f "$private_x_reservation"
    rm -rf "$work"
}

#!/usr/bin/env bash
# The real desktop program ended by SIGTERM and by SIGHUP with an unsaved
# change, and started again:
#
#   recovery.sh PROGRAM DATA_DIR TANK_FILE
#
# Each signal ends the program at once (status 0), leaving the tank file as
# it was and the change in a recovery file in the user's state folder. The
# next start offers it: Yes (after SIGTERM) brings the change back, No
# (after SIGHUP) does not; the file is gone either way. A damaged recovery
# file put there first is left as it is and never offered.
#
# Every wait has a limit and every process started here is ended on exit.
# Exit status 77 (skipped) when a tool of the X session is missing.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/private-x.sh"
source "$(dirname "$0")/private-session.sh"

if [ $# -ne 3 ]; then
    echo "usage: $0 PROGRAM DATA_DIR TANK_FILE" >&2
    exit 2
fi
program=$(realpath "$1")
data=$(realpath "$2")
tank=$(realpath "$3")

require_tools Xvfb xdotool xclip

limit=${REEFWICK_E2E_WAIT:-60}
work=$(mktemp -d "${TMPDIR:-/tmp}/reefwick-e2e-recovery.XXXXXX")
xvfb_pid=""
program_pid=""
trap stop_private_session EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/program.log" ]; then
        echo "program output:" >&2
        sed 's/^/  /' "$work/program.log" >&2
    fi
    exit 1
}

source "$(dirname "$0")/x-driving.sh"

start_private_x "$work" "$work/xvfb.log" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"

export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
# The state folder is the one the program finds without being told.
unset XDG_STATE_HOME SESSION_MANAGER XAUTHORITY QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
state="$HOME/.local/state/reefwick"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/reefwick" "$work/tanks" "$work/system-data" "$state" &&
    chmod 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none
cp "$data/quickpick.csv" "$data/tips.txt" "$XDG_DATA_HOME/reefwick/"
cp "$tank" "$work/tanks/tank.rwk"
printf 'Reefwick Recovery File 1\npath %s\nname tank.rwk\n' "$work/tanks/tank.rwk" >"$state/tank-1.recovery"
cp "$state/tank-1.recovery" "$work/damaged"

main_title="Reefwick - [tank]"

# start_program: the program on the tank, past the Tip of the Day.
start_program() {
    (cd "$work/tanks" && XDG_DATA_DIRS="$work/system-data" exec "$program" "$work/tanks/tank.rwk") \
        >>"$work/program.log" 2>&1 &
    program_pid=$!
    wait_for "main window \"$main_title\"" window_shown "$main_title"
    wait_for "Tip of the Day" window_shown "Tip of the Day"
    focus "Tip of the Day"
    xd key Escape
    wait_for "Tip of the Day to close" window_gone "Tip of the Day"
}

# water_field_shows VALUE: Next >> to the Temperature page, whose water
# field, reached by its mnemonic, shows VALUE (degrees Fahrenheit).
water_field_shows() {
    focus "$main_title"
    for _ in 1 2 3; do press alt+n; done
    copy_until_has "$1" alt+w ctrl+a ctrl+c
}

exited() { ! program_alive; }

for signal in TERM HUP; do
    start_program
    # 78 is typed and left in the field: the signal keeps it too.
    water_field_shows 77
    xd type --delay 30 "78"
    sleep 0.3

    kill -"$signal" "$program_pid"
    wait_for_end=$(( $(now_ms) + limit * 1000 ))
    while program_alive; do
        (( $(now_ms) < wait_for_end )) || fail "the program did not end on SIG$signal"
        sleep 0.05
    done
    wait "$program_pid" && status=0 || status=$?
    program_pid=""
    (( status == 0 )) || fail "SIG$signal ended the program with status $status"
    cmp -s "$tank" "$work/tanks/tank.rwk" || fail "SIG$signal changed the tank file"
    kept=$(find "$state" -name 'tank-*.recovery' ! -name tank-1.recovery)
    [ "$(wc -l <<<"$kept")" = 1 ] && [ -n "$kept" ] || fail "SIG$signal left no recovery file: $(ls -la "$state")"
    grep -q '^25\.555556' "$kept" || fail "the recovery file does not hold the typed 78 F: $(cat "$kept")"

    # The offer is the only window titled just "Reefwick".
    start_program
    wait_for "the offer to restore the tank" window_shown "Reefwick"
    focus "Reefwick"
    if [ "$signal" = TERM ]; then
        xd key Return # Yes
        expected=78
    else
        xd key Escape # No
        expected=77
    fi
    wait_for "the offer to close" window_gone "Reefwick"
    [ ! -e "$kept" ] || fail "the answered recovery file is still there"
    water_field_shows "$expected"
    cmp -s "$work/damaged" "$state/tank-1.recovery" || fail "the damaged recovery file was changed or removed"
    kill -KILL "$program_pid"
    wait "$program_pid" || true
    program_pid=""
done
echo "PASS"

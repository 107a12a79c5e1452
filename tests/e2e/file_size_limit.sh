#!/usr/bin/env bash
# The real desktop program under a file-size limit of 0 (ulimit -f 0) with
# SIGXFSZ at its default, as a shell would start it:
#
#   file_size_limit.sh PROGRAM DATA_DIR TANK_FILE
#
# Every write the program tries fails: its settings, and the save of an
# edited tank with Ctrl+S. The limit's signal must not end it: the save
# fails with "Error saving file!", the tank stays open with its change, the
# file on disk is as it was and no temporary file is left beside it.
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

require_tools Xvfb xdotool xclip env

limit=${REEFWICK_E2E_WAIT:-60}
work=$(mktemp -d "${TMPDIR:-/tmp}/reefwick-e2e-fsize.XXXXXX")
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
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/reefwick" "$work/tanks" "$work/system-data" &&
    chmod 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER XAUTHORITY QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none
cp "$data/quickpick.csv" "$data/tips.txt" "$XDG_DATA_HOME/reefwick/"
cp "$tank" "$work/tanks/tank.rwk"

# The limit holds for every file the program writes; its output goes
# through a pipe, which no limit touches, so that it can still be read.
# A test runner may start this script with the signal ignored, which the
# program would inherit: env puts it back to its default.
(cd "$work/tanks" && ulimit -f 0 &&
    XDG_DATA_DIRS="$work/system-data" exec env --default-signal=XFSZ "$program" "$work/tanks/tank.rwk") \
    > >(cat >>"$work/program.log") 2>&1 &
program_pid=$!

main_title="Reefwick - [tank]"
wait_for "main window \"$main_title\"" window_shown "$main_title"
wait_for "Tip of the Day" window_shown "Tip of the Day"
focus "Tip of the Day"
xd key Escape
wait_for "Tip of the Day to close" window_gone "Tip of the Day"

# Next >> to the Temperature page, where the water field, reached by its
# mnemonic, shows 77 (degrees Fahrenheit); 78 makes the tank changed.
focus "$main_title"
for _ in 1 2 3; do press alt+n; done
copy_until_has "77" alt+w ctrl+a ctrl+c
xd type --delay 30 "78"
xd key ctrl+s

# The message box is the only window titled just "Reefwick"; the one a
# failed Ctrl+S shows is "Error saving file!" (its text is the widget
# tests' to check, which see it through the Desktop seam).
wait_for "message box after the failed save" window_shown "Reefwick"
cmp -s "$tank" "$work/tanks/tank.rwk" || fail "the tank file was changed by the failed save"
leftovers=$(find "$work/tanks" -mindepth 1 ! -name tank.rwk)
[ -z "$leftovers" ] || fail "the failed save left files behind: $leftovers"
focus "Reefwick"
xd key Return
wait_for "message box to close" window_gone "Reefwick"

# The tank is still open with its change: the water field shows 78.
focus "$main_title"
copy_until_has "78" alt+w ctrl+a ctrl+c
program_alive || fail "the program ended after the failed save"
echo "PASS"

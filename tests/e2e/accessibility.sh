#!/usr/bin/env bash
# The program as a screen reader sees it:
#
#   accessibility.sh PROGRAM DATA_DIR TANK_FILE EXPECTED_REPORT
#
# Starts a private X server and a private session bus (on which the
# accessibility bus is started on demand), runs PROGRAM with the bridge on
# in a copy of DATA_DIR with TANK_FILE, and lets accessible_tree.py walk and
# drive it. Exit status 77 (skipped) when a tool is missing.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/private-x.sh"
source "$(dirname "$0")/private-session.sh"

session_arguments "$@"
require_tools Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher
require_pyatspi

enter_private_session a11y "$0" "$program" "$data" "$tank" "$report"
xvfb_pid=""
program_pid=""
trap stop_private_session EXIT
trap 'exit 1' INT TERM HUP

start_private_x "$work" "$work/xvfb.log" || { echo "FAIL: Xvfb did not start" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LC_ALL=de_DE.UTF-8
# Numbers in the C library's German form, texts in English: the session
# finds controls and messages by their English names.
export LANGUAGE=en

start_in_data_copy
if ! /usr/bin/python3 "$here/accessible_tree.py" "$title" "$report"; then
    if [ -s "$work/program.log" ]; then
        echo "program output:" >&2
        sed 's/^/  /' "$work/program.log" >&2
    fi
    exit 1
fi

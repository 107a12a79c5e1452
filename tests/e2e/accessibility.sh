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

if [ $# -ne 4 ]; then
    echo "usage: $0 PROGRAM DATA_DIR TANK_FILE EXPECTED_REPORT" >&2
    exit 2
fi
here=$(dirname "$(realpath "$0")")
program=$(realpath "$1")
data=$(realpath "$2")
tank=$(realpath "$3")
report=$(realpath "$4")

for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is not installed (scripts/install-deps.sh installs it)"
    exit 77
fi

source "$here/private-session.sh"
enter_private_session a11y "$0" "$program" "$data" "$tank" "$report"
xvfb_pid=""
program_pid=""
trap stop_private_session EXIT
trap 'exit 1' INT TERM HUP

start_private_x "$work" "$work/xvfb.log" || { echo "FAIL: Xvfb did not start" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LC_ALL=de_DE.UTF-8

mkdir -p "$work/data"
cp "$data/quickpick.csv" "$data/tips.txt" "$work/data/"
cp "$tank" "$work/data/"
(cd "$work/data" && exec "$program" "$work/data/$(basename "$tank")") >"$work/program.log" 2>&1 &
program_pid=$!

title="Reefwick - [$(basename "$tank" .rwk)]"
if ! /usr/bin/python3 "$here/accessible_tree.py" "$title" "$report"; then
    if [ -s "$work/program.log" ]; then
        echo "program output:" >&2
        sed 's/^/  /' "$work/program.log" >&2
    fi
    exit 1
fi

# Sourced by the end-to-end sessions: what they share to check their tools,
# take their arguments and start the program in a copy of its data, and,
# for those that need a session bus (the accessibility walk, the Wayland
# session), a private one.

# skip REASON...: ends the session as skipped (exit status 77).
skip() {
    echo "SKIP: $*"
    exit 77
}

# require_tools COMMAND...: skips the session unless each is installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
    done
}

# require_pyatspi: skips the session unless the system's Python reads
# AT-SPI.
require_pyatspi() {
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
        skip "python3-pyatspi is not installed (scripts/install-deps.sh installs it)"
}

#   session_arguments PROGRAM DATA_DIR TANK_FILE EXPECTED_REPORT
#
# The arguments of a session on a private bus, as absolute paths in
# program, data, tank and report, and the script's own folder in here; the
# usage and exit status 2 unless there are four.
# shellcheck disable=SC2034  # the caller reads them
session_arguments() {
    if [ $# -ne 4 ]; then
        echo "usage: $0 PROGRAM DATA_DIR TANK_FILE EXPECTED_REPORT" >&2
        exit 2
    fi
    here=$(dirname "$(realpath "$0")")
    program=$(realpath "$1")
    data=$(realpath "$2")
    tank=$(realpath "$3")
    report=$(realpath "$4")
}

# start_in_data_copy: copies the catalogue and the tips to the user's own
# data folder ($XDG_DATA_HOME/reefwick) and the tank into $work/data, and
# starts the program there with its copy of the tank, the output in
# $work/program.log. Its system data folders are an empty one of its own,
# so that a package installed on this machine cannot lend it its data files
# (the session bus keeps the real ones, to find the accessibility bus).
# Sets program_pid, and title to the main window's caption for that tank.
# shellcheck disable=SC2034  # the caller reads them
start_in_data_copy() {
    mkdir -p "$work/data" "$work/system-data" "$XDG_DATA_HOME/reefwick"
    cp "$data/quickpick.csv" "$data/tips.txt" "$XDG_DATA_HOME/reefwick/"
    cp "$tank" "$work/data/"
    (cd "$work/data" && XDG_DATA_DIRS="$work/system-data" exec "$program" "$work/data/$(basename "$tank")") \
        >"$work/program.log" 2>&1 &
    program_pid=$!
    title="Reefwick - [$(basename "$tank" .rwk)]"
}

#   enter_private_session NAME SCRIPT ARGS...
#
# The first time through, makes a work folder with a home and a runtime
# folder of its own, and runs SCRIPT ARGS again on a private session bus
# (dbus-run-session), then removes the folder and exits with SCRIPT's
# status. The bus and the accessibility bus it starts on demand take their
# folders from that environment, so two sessions running side by side never
# share a socket. The second time through (inside the bus) it only sets
# `work`.
enter_private_session() {
    local name=$1
    shift
    if [ -n "${REEFWICK_SESSION_WORK:-}" ]; then
        work=$REEFWICK_SESSION_WORK
        return 0
    fi
    local dir status=0
    dir=$(mktemp -d "${TMPDIR:-/tmp}/reefwick-$name.XXXXXX")
    export HOME="$dir/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
    export XDG_RUNTIME_DIR="$dir/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY WAYLAND_DISPLAY SESSION_MANAGER XAUTHORITY QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
    REEFWICK_SESSION_WORK=$dir timeout 300 dbus-run-session -- bash "$@" || status=$?
    rm -rf "$dir"
    exit "$status"
}

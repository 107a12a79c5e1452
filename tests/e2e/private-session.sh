# Sourced by the sessions that need a session bus (the accessibility walk,
# the Wayland session):
#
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

#!/usr/bin/env bash
# The program on a Wayland desktop:
#
#   wayland_smoke.sh PROGRAM DATA_DIR TANK_FILE EXPECTED_REPORT
#
# Starts weston with its headless back end and a private session bus, runs
# PROGRAM natively on Wayland (QT_QPA_PLATFORM=wayland) in a copy of DATA_DIR
# with TANK_FILE, and lets wayland_smoke.py take it to the report and out
# through File > Exit. Then the program must have ended with status 0 and
# written its settings, with the output window's saved rectangle as it was:
# Wayland tells a program nothing of where its windows stand.
# Exit status 77 (skipped) when a tool is missing.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/private-x.sh"
source "$(dirname "$0")/private-session.sh"

session_arguments "$@"
require_tools weston dbus-run-session /usr/libexec/at-spi-bus-launcher
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 ||
    skip "Qt's Wayland platform plugin is not installed (qt6-wayland)"
require_pyatspi

enter_private_session wayland "$0" "$program" "$data" "$tank" "$report"

limit=${REEFWICK_E2E_WAIT:-60}
weston_pid=""
program_pid=""
cleanup() {
    stop_process "$program_pid"
    stop_process "$weston_pid"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    for log in weston program; do
        if [ -s "$work/$log.log" ]; then
            echo "$log output:" >&2
            tail -n 30 "$work/$log.log" | sed 's/^/  /' >&2
        fi
    done
    exit 1
}

export LC_ALL=de_DE.UTF-8
# Numbers in the C library's German form, texts in English: the session
# finds controls and messages by their English names.
export LANGUAGE=en

weston --backend=headless-backend.so --socket=reefwick-test --idle-time=0 --no-config \
    >"$work/weston.log" 2>&1 &
weston_pid=$!
deadline=$(( SECONDS + limit ))
while [ ! -S "$XDG_RUNTIME_DIR/reefwick-test" ] && (( SECONDS < deadline )); do
    kill -0 "$weston_pid" 2>/dev/null || fail "weston ended at start-up"
    sleep 0.05
done
[ -S "$XDG_RUNTIME_DIR/reefwick-test" ] || fail "weston did not open its socket in ${limit} s"

export WAYLAND_DISPLAY=reefwick-test QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
settings="$XDG_CONFIG_HOME/Marrowdale Software/Reefwick.conf"
mkdir -p "$(dirname "$settings")"
# The output window on, at a rectangle no default gives.
cat >"$settings" <<'CONF'
[Settings]
OutputWindow=1
OWX1=130
OWY1=140
OWX2=650
OWY2=560
CONF

# Mesa's EGL driver, which Qt's Wayland plugin loads and unloads again,
# keeps a buffer for the life of the process; the sanitizer's quick stack
# walk stops in the unloaded driver before reaching the library the
# suppression names, so a sanitized program takes the full walk here.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi
start_in_data_copy
/usr/bin/python3 "$here/wayland_smoke.py" "$title" "$report" || fail "the session did not get through"

deadline=$(( SECONDS + limit ))
while kill -0 "$program_pid" 2>/dev/null; do
    (( SECONDS < deadline )) || fail "the program did not end after File > Exit"
    sleep 0.05
done
wait "$program_pid" && status=0 || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"

source "$here/settings-file.sh"
expect Settings Unit_Length 2
expect Settings Unit_Temperature 1
expect Settings FontFace "Courier New"
expect Settings OutputWindow 1
expect Settings OWX1 130
expect Settings OWY1 140
expect Settings OWX2 650
expect Settings OWY2 560
value Tip FilePos >/dev/null || fail "setting Tip/FilePos is missing"
echo "PASS: Wayland session"

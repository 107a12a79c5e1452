#!/usr/bin/env bash
# Renders the README's pictures of the desktop program into docs/screenshots/:
# the main window with a tank open, each page of the tank sheet, the Results
# page with the sample report, and the floating output window. The program
# runs on a private X server (Xvfb) with settings of its own, is driven with
# xdotool, and each window is taken with ImageMagick's import.
#
#   scripts/screenshots.sh [BUILD_DIR]        (default: build/default)
#
# Needs xvfb, xdotool and imagemagick (scripts/install-deps.sh installs the
# first two; imagemagick with apt-get install imagemagick).
set -euo pipefail
source "$(dirname "$0")/lib/private-x.sh"
cd "$(dirname "$0")/.."

build=${1:-build/default}
program=$(realpath "$build/app/reefwick")
data=$(realpath "$build/data")
tank=$(realpath examples/sample-rectangular.rwk)
out=$PWD/docs/screenshots

for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
trap stop_private_session EXIT
trap 'exit 1' INT TERM HUP

fail() { echo "screenshots: $*" >&2; exit 1; }
xd() { timeout 10 xdotool "$@"; }
regex_quote() { sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1"; }
window_id() { xd search --onlyvisible --name "^$(regex_quote "$1")\$" 2>/dev/null | head -n 1 || true; }

# wait_for DESCRIPTION COMMAND...: at most 30 seconds.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 600); do
        "$@" >/dev/null 2>&1 && return 0
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for $what"
        sleep 0.05
    done
    fail "no $what after 30 s"
}
window_shown() { [ -n "$(window_id "$1")" ]; }
has_focus() { [ "$(xd getwindowfocus 2>/dev/null)" = "$1" ]; }
focus() {
    local id
    id=$(window_id "$1")
    xd windowfocus "$id" || true
    wait_for "focus on \"$1\"" has_focus "$id"
}

# A button pressed by its mnemonic clicks a moment later, and a page shown
# for the first time is built then; the pause lets both finish before the
# next key or picture.
press() {
    xd key "$@"
    sleep 0.6
}

# shoot NAME TITLE: the window titled TITLE as docs/screenshots/NAME.png, in
# at most 256 colours, which keeps interface pictures small and sharp.
shoot() {
    local name=$1 title=$2
    import -window "$(window_id "$title")" "$work/$name.png"
    convert "$work/$name.png" -strip -colors 256 "PNG8:$out/$name.png"
    echo "$out/$name.png"
}

start_private_x "$work" || fail "Xvfb did not start"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/Marrowdale Software" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none LC_ALL=C.UTF-8
# No Tip of the Day; the output window beside the main window, not over it.
cat >"$XDG_CONFIG_HOME/Marrowdale Software/Reefwick.conf" <<'EOF'
[Settings]
OWX1=560
OWY1=0
OWX2=1100
OWY2=400

[Tip]
StartUp=1
EOF

mkdir -p "$work/data" "$out"
cp "$data/quickpick.csv" "$data/tips.txt" "$work/data/"
cp "$tank" "$work/data/"
(cd "$work/data" && exec "$program" sample-rectangular.rwk) >"$work/program.log" 2>&1 &
program_pid=$!

main="Reefwick - [sample-rectangular]"
wait_for "main window" window_shown "$main"
focus "$main"
sleep 0.5

# The main window with the File menu open: the menu is a window of its own,
# so the picture is taken from the screen where the main window stands.
xd key alt+f
sleep 0.6
eval "$(xd getwindowgeometry --shell "$(window_id "$main")")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/main-window.png"
convert "$work/main-window.png" -strip -colors 256 "PNG8:$out/main-window.png"
echo "$out/main-window.png"
xd key Escape
sleep 0.3

shoot page-1-type-material "$main"
press alt+n
shoot page-2-geometry "$main"
press alt+n
shoot page-3-substrate "$main"
press alt+n
shoot page-4-temperature "$main"
press alt+n
shoot page-5-results "$main"

# Output &Font and &Floating Output Window share their mnemonic; the
# floating window is the Settings menu's last entry.
xd key alt+s
sleep 0.4
xd key Up Return
wait_for "output window" window_shown "Reefwick Output Window"
focus "$main"
press alt+c
shoot results-report "$main"
shoot output-window "Reefwick Output Window"

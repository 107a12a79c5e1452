#!/usr/bin/env bash
# Renders the README's pictures of the desktop program into docs/screenshots/:
# the main window with a tank open, each page of the tank sheet, the Results
# page with the sample report, the floating output window, the Tip of the
# Day, the Units dialog, the About box, the Wall Strength, Floor Load and
# Water dialogs
# and the help window. They are taken at the normal scale and again at 150 %
# and 200 % (QT_SCALE_FACTOR), as on a high-density screen, into
# docs/screenshots/scale-150/ and scale-200/. The program runs on a private X
# server (Xvfb) with settings of its own, is driven with xdotool, and each
# window is taken with ImageMagick's import.
#
#   scripts/screenshots.sh [BUILD_DIR] [--language de]   (default: build/default)
#
# With --language de the program runs in German (LANG=de_DE.UTF-8,
# LANGUAGE=de) and the same windows, at the normal scale only and without the
# output and help windows, go into docs/screenshots/de/.
#
# Needs xvfb, xdotool and imagemagick (scripts/install-deps.sh installs the
# first two; imagemagick with apt-get install imagemagick).
set -euo pipefail
source "$(dirname "$0")/lib/private-x.sh"
cd "$(dirname "$0")/.."

build=build/default
language=en
while (( $# )); do
    case $1 in
        --language) language=${2:-}; shift 2 || { echo "--language needs a language" >&2; exit 1; } ;;
        --language=*) language=${1#--language=}; shift ;;
        -*) echo "unknown option $1" >&2; exit 1 ;;
        *) build=$1; shift ;;
    esac
done
case $language in
    en | de) ;;
    *) echo "no screenshots for language \"$language\" (en or de)" >&2; exit 1 ;;
esac
program=$(realpath "$build/app/reefwick")
data=$(realpath "$build/data")
tank=$(realpath examples/sample-rectangular.rwk)
screenshots=$PWD/docs/screenshots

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
    local what=$1 deadline=$(( SECONDS + 30 ))
    shift
    while (( SECONDS < deadline )); do
        "$@" >/dev/null 2>&1 && return 0
        kill -0 "$program_pid" 2>/dev/null || fail "the program ended while waiting for $what"
        sleep 0.05
    done
    fail "no $what after 30 s"
}
window_shown() { [ -n "$(window_id "$1")" ]; }
window_gone() { [ -z "$(window_id "$1")" ]; }
# The help window's title names its topic after "Reefwick Help".
help_window() { xd search --onlyvisible --name "^Reefwick Help" 2>/dev/null | head -n 1 || true; }
help_shown() { [ -n "$(help_window)" ]; }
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

# keep NAME IMAGE: IMAGE as NAME.png in the scale's folder, in at most 256
# colours, which keeps interface pictures small and sharp.
keep() {
    convert "$2" -strip -colors 256 "PNG8:$out/$1.png"
    echo "$out/$1.png"
}

# shoot NAME TITLE: the window titled TITLE.
shoot() {
    import -window "$(window_id "$2")" "$work/$1.png"
    keep "$1" "$work/$1.png"
}

# dialog NAME TITLE KEYS...: opens a dialog from the main window with KEYS,
# takes it, and closes it with Escape.
dialog() {
    local name=$1 title=$2
    shift 2
    focus "$main"
    xd key "$@"
    wait_for "\"$title\"" window_shown "$title"
    sleep 0.6
    shoot "$name" "$title"
    focus "$title"
    xd key Escape
    wait_for "\"$title\" to close" window_gone "$title"
}

# The screen is large enough for the main window and the output window side
# by side at twice the normal size.
REEFWICK_X_SCREEN=2600x1600x24 start_private_x "$work" || fail "Xvfb did not start"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
export XDG_DATA_HOME="$work/home/.local/share" XDG_STATE_HOME="$work/home/.local/state"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none LC_ALL=C.UTF-8
# The data files as the user's own, so that no installed copy is shown.
mkdir -p "$work/data" "$XDG_DATA_HOME/reefwick"
cp "$data/quickpick.csv" "$data/tips.txt" "$XDG_DATA_HOME/reefwick/"
cp "$tank" "$work/data/"
main="Reefwick - [sample-rectangular]"

# The windows' titles and the keys that reach them, which follow the
# language's menu texts and mnemonics.
if [ "$language" = de ]; then
    unset LC_ALL
    export LANG=de_DE.UTF-8 LANGUAGE=de
    cp "$data/tips_de.txt" "$XDG_DATA_HOME/reefwick/"
    tip_title="Tipp des Tages" output_title="Reefwick-Ausgabefenster"
    units_title="Einheiten wählen" about_title="Über Reefwick"
    wall_title="Wandstärke prüfen" water_title="Wasser" floor_title="Bodenlast"
    file_key=alt+d next_key=alt+w settings_key=alt+e calculate_key=alt+b
    units_letter=e about_letter=b saltwater_key=alt+m floor_letter=b measured_key=alt+v
else
    tip_title="Tip of the Day" output_title="Reefwick Output Window"
    units_title="Select Units" about_title="About Reefwick"
    wall_title="Wall Strength" water_title="Water" floor_title="Floor Load"
    file_key=alt+f next_key=alt+n settings_key=alt+s calculate_key=alt+c
    units_letter=u about_letter=a saltwater_key=alt+s floor_letter=f measured_key=alt+u
fi

# session SCALE FOLDER: one run of the program at QT_SCALE_FACTOR=SCALE,
# every picture into FOLDER.
session() {
    local scale=$1
    out=$2
    mkdir -p "$out"
    # A first start, so that the Tip of the Day shows; no recovery file, for
    # the session before ended with the sample changed (Saltwater) and kept
    # it in one, and the next start would first ask whether to restore it,
    # taking the keys meant for the main window; the output window beside
    # the main window, not over it; the Water dialog's entries; the Floor
    # Load dialog's stand of reefwick-report's sample (four legs, 60 lb,
    # 80 lb of rock, in kilograms).
    rm -rf "$XDG_CONFIG_HOME" "$XDG_STATE_HOME"
    mkdir -p "$XDG_CONFIG_HOME/Marrowdale Software"
    printf '[Settings]\nOWX1=560\nOWY1=0\nOWX2=1100\nOWY2=400\nWaterMeasuredOn=1\nWaterMeasured=36\nWaterDoseAlk=1.5\nFloorLegs=4\nFloorStandMass=27.21554219998489\nFloorExtraMass=36.287389599979846\n' \
        >"$XDG_CONFIG_HOME/Marrowdale Software/Reefwick.conf"
    (cd "$work/data" && QT_SCALE_FACTOR=$scale exec "$program" sample-rectangular.rwk) >"$work/program.log" 2>&1 &
    program_pid=$!

    wait_for "main window" window_shown "$main"
    wait_for "$tip_title" window_shown "$tip_title"
    sleep 0.6
    shoot tip-of-the-day "$tip_title"
    focus "$tip_title"
    xd key Escape
    wait_for "$tip_title to close" window_gone "$tip_title"
    focus "$main"
    sleep 0.5

    # The main window with the File menu open: the menu is a window of its
    # own, so the picture is taken from the screen where the main window
    # stands.
    xd key $file_key
    sleep 0.6
    eval "$(xd getwindowgeometry --shell "$(window_id "$main")")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/main-window.png"
    keep main-window "$work/main-window.png"
    xd key Escape
    sleep 0.3

    shoot page-1-type-material "$main"
    press $next_key
    shoot page-2-geometry "$main"
    # The same tank by its outside measures: the choice under the shapes,
    # and back.
    press $measured_key Down
    shoot page-2-geometry-outside "$main"
    press Up
    press $next_key
    shoot page-3-substrate "$main"
    press $next_key
    shoot page-4-temperature "$main"
    press $next_key
    shoot page-5-results "$main"

    # Output &Font and &Floating Output Window share their mnemonic; the
    # floating window is the Settings menu's last entry.
    xd key $settings_key
    sleep 0.4
    xd key Up Return
    wait_for "output window" window_shown "$output_title"
    # The settings' place for it is in the screen's pixels, and at 150 % and
    # 200 % the main window reaches past it: the output window goes beside
    # the main window, so that it hides no part of the report.
    eval "$(xd getwindowgeometry --shell "$(window_id "$main")")"
    xd windowmove "$(window_id "$output_title")" $(( X + WIDTH + 10 )) "$Y"
    sleep 0.3
    focus "$main"
    press $calculate_key
    shoot results-report "$main"
    [ "$language" = de ] || shoot output-window "$output_title"

    dialog units-dialog "$units_title" $settings_key $units_letter
    dialog about-box "$about_title" alt+h $about_letter
    # Alt+T is the Type page's own key while the sheet has the focus; F10
    # opens the menu bar at File, and Tools is two menus along.
    dialog wall-strength "$wall_title" --delay 300 F10 Right Right Return
    dialog floor-load "$floor_title" --delay 300 F10 Right Right Down $floor_letter

    # Help on the Results page.
    if [ "$language" != de ]; then
        focus "$main"
        xd key F1
        wait_for "help window" help_shown
        sleep 0.6
        import -window "$(help_window)" "$work/help-window.png"
        keep help-window "$work/help-window.png"
    fi

    # The Water dialog for the sample tank holding salt water, with the
    # entries of reefwick-report's sample lines: back on the first page, Alt+S
    # (Alt+M in German) chooses Saltwater; Down opens the Tools menu, where A
    # is Water's letter in both languages.
    focus "$main"
    press ctrl+Prior ctrl+Prior ctrl+Prior ctrl+Prior $saltwater_key
    dialog water "$water_title" --delay 300 F10 Right Right Down a

    stop_process "$program_pid"
    program_pid=""
}

if [ "$language" = de ]; then
    session 1 "$screenshots/de"
else
    session 1 "$screenshots"
    session 1.5 "$screenshots/scale-150"
    session 2 "$screenshots/scale-200"
fi

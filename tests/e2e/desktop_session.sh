#!/usr/bin/env bash
# One session of the real desktop program on a private X server, driven from
# outside with the keyboard and the mouse as a user would drive it:
#
#   desktop_session.sh PROGRAM DATA_DIR TANK_FILE [openbox]
#
# PROGRAM starts with a copy of DATA_DIR (quickpick.csv, tips.txt) as the
# user's own data files, a settings folder of its own and TANK_FILE (the
# rectangular sample tank) on its command line, in a working folder whose
# stray tips.txt it must not read. The session closes the Tip of the Day, computes the
# report and reads it back through the clipboard, saves the tank under a new
# name and again with Ctrl+S, turns on the floating output window, closes the
# tank and leaves through File > Exit; then it checks the settings written.
# Each dialog that closes (the Tip of the Day, "Please enter a number.",
# Select Units, Save As) leaves the keyboard with the main window, also with
# no window manager to hand it back, and the next keys work at once; help
# asked for in Wall Strength stands clear of the dialog.
#
# With "openbox" the session runs under that window manager, which gives the
# focus and frames the windows, and checks besides: the start-up dialogs
# stand over the main window, a tab click and Ctrl+Page Down switch pages
# with no click into a field first (also after a menu and the help), the
# floating output window is transient for the main window (above it,
# minimised with it), its rectangle survives three runs unchanged, and a
# drag by its title bar holds, through a toggle and into the settings.
#
# Every wait has a limit and every process started here is ended on exit.
# Exit status 77 (skipped) when a tool of the X session is missing.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/private-x.sh"
source "$(dirname "$0")/private-session.sh"

if [ $# -lt 3 ] || [ $# -gt 4 ] || { [ $# -eq 4 ] && [ "$4" != openbox ]; }; then
    echo "usage: $0 PROGRAM DATA_DIR TANK_FILE [openbox]" >&2
    exit 2
fi
wm=${4:-}
here=$(dirname "$(realpath "$0")")
program=$(realpath "$1")
data=$(realpath "$2")
tank=$(realpath "$3")

require_tools Xvfb xdotool xclip
[ -z "$wm" ] || require_tools openbox xprop

# Sanitizer builds start slowly and a busy two-core machine is slower still,
# so the limits are generous; a healthy run passes each wait in well under a
# second.
limit=${REEFWICK_E2E_WAIT:-60}

work=$(mktemp -d "${TMPDIR:-/tmp}/reefwick-e2e.XXXXXX")
xvfb_pid=""
wm_pid=""
program_pid=""
trap stop_private_session EXIT
trap 'exit 1' INT TERM HUP

# On failure: what went wrong, the windows on the screen, the program's own
# output and a picture of the screen beside the test, for a look afterwards.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        echo "visible windows:" >&2
        for window in $(timeout 5 xdotool search --onlyvisible --name '.' 2>/dev/null); do
            echo "  $(timeout 5 xdotool getwindowname "$window" 2>/dev/null)" >&2
        done
        if command -v import >/dev/null; then
            timeout 10 import -window root "$PWD/e2e-failure.png" 2>/dev/null &&
                echo "screen: $PWD/e2e-failure.png" >&2
        fi
    fi
    if [ -s "$work/program.log" ]; then
        echo "program output:" >&2
        sed 's/^/  /' "$work/program.log" >&2
    fi
    exit 1
}

source "$(dirname "$0")/x-driving.sh"

# The help window's title goes on with the topic's.
help_window_id() { xd search --onlyvisible --name "^Reefwick Help" 2>/dev/null | head -n 1 || true; }
help_shown() { [ -n "$(help_window_id)" ]; }
help_gone() { [ -z "$(help_window_id)" ]; }

# copy_until EXPECTED KEYS...: presses KEYS (which select something and copy
# it) until the clipboard holds EXPECTED; KEYS are pressed again while the
# program has not caught up, so they must do no harm when repeated.
copy_until() {
    local expected=$1
    shift
    local deadline=$(( $(now_ms) + limit * 1000 ))
    while :; do
        xd key "$@"
        clipboard_is "$expected" && return 0
        program_alive || fail "the program ended while copying"
        if (( $(now_ms) >= deadline )); then
            diff <(echo "$expected") <(clipboard) >&2 || true
            fail "the clipboard did not receive the expected text"
        fi
        sleep 0.3
    done
}

file_is() { cmp -s "$1" "$2"; }

# Starts the program in the working folder with ARGS, its output added to
# the log. The system's data folders are an empty one of its own, so that a
# package installed on this machine cannot lend it its data files (the
# window manager keeps the real ones, for its themes).
start_program() {
    mkdir -p "$work/system-data"
    (cd "$work/cwd" && XDG_DATA_DIRS="$work/system-data" exec "$program" "$@") >>"$work/program.log" 2>&1 &
    program_pid=$!
}

# File > Exit from the window titled TITLE; the program must end with 0.
exit_program() {
    focus "$1"
    xd key alt+f
    sleep 0.3
    xd key x
    local deadline=$(( $(now_ms) + limit * 1000 )) status
    while program_alive; do
        (( $(now_ms) < deadline )) || fail "the program did not end after File > Exit"
        sleep 0.05
    done
    wait "$program_pid" && status=0 || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# Closes the Tip of the Day with Escape; WHEN tells the wait apart.
dismiss_tip() {
    focus "Tip of the Day"
    xd key Escape
    wait_for "Tip of the Day to close${1:+ $1}" window_gone "Tip of the Day"
}

# --- window geometry and state, for the checks under a window manager -----

# "X Y WIDTH HEIGHT" of a window's client area on the screen. (xdotool's
# own geometry adds a reparenting frame's offset once more.)
geometry() {
    timeout 5 xwininfo -id "$1" |
        awk -F: '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
                 /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x+0, y+0, w+0, h+0}'
}
# The height of the title bar the window manager put above a window.
title_height() {
    timeout 5 xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | awk -F', *|= *' '{print $4 + 0}'
}
middle_of() {
    local x y w h
    read -r x y w h < <(geometry "$1")
    echo $(( x + w / 2 )) $(( y + h / 2 ))
}
# centred_at WHAT ID CX CY: the window's middle lies within 30 pixels (a
# title bar and a border) of CX, CY.
centred_at() {
    local what=$1 cx cy
    read -r cx cy < <(middle_of "$2")
    local dx=$(( cx - $3 )) dy=$(( cy - $4 ))
    (( ${dx#-} <= 30 && ${dy#-} <= 30 )) ||
        fail "$what stands with its middle at ($cx, $cy), not over ($3, $4)"
}
transient_for() { timeout 5 xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | awk '/window id/ {print $NF}'; }
# above UPPER LOWER: the window manager stacks UPPER above LOWER.
above() {
    local i=0 upper=-1 lower=-1 id
    for id in $(timeout 5 xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# //; s/,//g'); do
        (( id == $1 )) && upper=$i
        (( id == $2 )) && lower=$i
        i=$(( i + 1 ))
    done
    (( lower >= 0 && upper > lower ))
}
window_state_is() { timeout 5 xprop -id "$2" WM_STATE 2>/dev/null | grep -q "window state: $1"; }
# The message box titled "Reefwick": of the windows of that title, the one
# that is transient for another (the main window without a tank has the
# same title).
message_box_id() {
    local id
    for id in $(xd search --onlyvisible --name '^Reefwick$' 2>/dev/null); do
        [ -n "$(transient_for "$id")" ] && { echo "$id"; return 0; }
    done
    return 1
}
main_window_id() {
    local id
    for id in $(xd search --onlyvisible --name '^Reefwick$' 2>/dev/null); do
        [ -z "$(transient_for "$id")" ] && { echo "$id"; return 0; }
    done
    return 1
}
# Something else in the clipboard, so that a copy that did not happen shows.
clear_clipboard() { printf 'cleared' | timeout 5 xclip -selection clipboard -i; }

# --- the X server and the program's surroundings --------------------------

start_private_x "$work" "$work/xvfb.log" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
if [ -n "$wm" ]; then
    mkdir -p "$work/wm"
    start_window_manager "$work/wm" "$work/openbox.log" || fail "openbox did not start: $(cat "$work/openbox.log")"
fi

# Settings, caches and the runtime folder all lie under the temporary folder,
# so the session never reads or writes the user's own. The comma-decimal
# locale proves that no number passes through it.
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset SESSION_MANAGER XAUTHORITY QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none
export LC_ALL=de_DE.UTF-8
# Numbers in the C library's German form, texts in English: the session
# finds controls and messages by their English names.
export LANGUAGE=en
settings="$XDG_CONFIG_HOME/Marrowdale Software/Reefwick.conf"

# The user's own copies, where the program looks first; the working folder
# is the home folder of a program started from the desktop's menu, and the
# stray files there are never read.
mkdir -p "$XDG_DATA_HOME/reefwick" "$work/cwd" "$work/tanks" "$work/saved"
cp "$data/quickpick.csv" "$data/tips.txt" "$XDG_DATA_HOME/reefwick/"
printf 'Buy milk\n' >"$work/cwd/tips.txt"
printf 'junk\n' >"$work/cwd/quickpick.csv"
cp "$tank" "$work/tanks/sample-rectangular.rwk"

# --- start-up: the tank from the command line, the Tip of the Day ---------

start_program "$work/tanks/sample-rectangular.rwk"

main_title="Reefwick - [sample-rectangular]"
wait_for "main window \"$main_title\"" window_shown "$main_title"
wait_for "Tip of the Day at the first start" window_shown "Tip of the Day"
main_id=$(window_id "$main_title")
if [ -n "$wm" ]; then
    centred_at "the Tip of the Day" "$(window_id "Tip of the Day")" $(middle_of "$main_id")
fi
dismiss_tip "on Escape"

# The focus comes back to the main window (handed back by the window
# manager, or taken back by the program on a bare server), and the keys
# that switch pages work at once, with no click into a field.
wait_for "the focus back on the main window after the Tip of the Day" has_focus "$main_id"
xd key ctrl+Next ctrl+Next ctrl+Next
copy_until "77" alt+w ctrl+a ctrl+c
xd key ctrl+Prior ctrl+Prior ctrl+Prior

if [ -n "$wm" ]; then
    # A click on the tab "2. Geometry" (its middle, as the style and fonts
    # of these tests lay the sheet out), then two pages on: Temperature
    # again.
    clear_clipboard
    xd mousemove --window "$main_id" 181 31 click 1
    sleep 0.3
    press alt+n
    press alt+n
    copy_until "77" alt+w ctrl+a ctrl+c
    # Back to the first page, "1. Type/Material", for the session below.
    xd mousemove --window "$main_id" 71 31 click 1
    sleep 0.3
fi

# A menu title left highlighted (Alt+F, then Esc) holds the focus when F1
# opens the help; once the help is closed with Esc, the main window has the
# focus again, without a window manager to hand it back too, and the keys
# that switch pages work at once.
focus "$main_title"
xd key alt+f
sleep 0.3
xd key Escape
sleep 0.3
xd key F1
wait_for "the help window" help_shown
wait_for "keyboard focus on the help window" has_focus "$(help_window_id)"
xd key Escape
wait_for "the help window to close" help_gone
wait_for "the focus back on the main window" has_focus "$(window_id "$main_title")"
xd key ctrl+Next ctrl+Next ctrl+Next
copy_until "77" alt+w ctrl+a ctrl+c
# Back to the first page.
xd key ctrl+Prior ctrl+Prior ctrl+Prior

# Help asked for in the Wall Strength dialog stands beside the dialog, clear
# of it (and of its Close button), with the keyboard; closed, it leaves the
# keyboard with the dialog, and the dialog closed with the main window. On
# the Substrate page Alt+T is the Tools menu's.
xd key ctrl+Next ctrl+Next
xd key alt+t
sleep 0.3
xd key w
wait_for "the Wall Strength dialog" window_shown "Wall Strength"
strength_id=$(window_id "Wall Strength")
focus "Wall Strength"
xd key F1
wait_for "the help window over Wall Strength" help_shown
help_id=$(help_window_id)
wait_for "keyboard focus on the help window" has_focus "$help_id"
read -r hx hy hw hh < <(geometry "$help_id")
read -r sx sy sw sh < <(geometry "$strength_id")
(( hx >= sx + sw || hx + hw <= sx || hy >= sy + sh || hy + hh <= sy )) ||
    fail "the help window at ($hx, $hy) ${hw}x$hh covers the Wall Strength dialog at ($sx, $sy) ${sw}x$sh"
xd key Escape
wait_for "the help window to close" help_gone
wait_for "the focus back on Wall Strength" has_focus "$strength_id"
xd key Escape
wait_for "the Wall Strength dialog to close" window_gone "Wall Strength"
wait_for "the focus back on the main window after Wall Strength" has_focus "$main_id"
xd key ctrl+Prior ctrl+Prior

# --- the report of the sample tank on the Results page --------------------

focus "$main_title"
# Next >> through the four entry pages to the Results page.
for _ in 1 2 3 4; do press alt+n; done

# The report as the user reads it: UTF-8, one line end each.
expected_report=$(cat "$here/sample-rectangular.report")

# Calculate, then a click into the report box and the keyboard selects and
# copies its text. Calculating again gives the same report, so the keys may
# be repeated until the program has caught up.
press alt+c
read -r _ _ width height < <(geometry "$(window_id "$main_title")")
xd mousemove --window "$(window_id "$main_title")" $(( width * 2 / 5 )) $(( height * 7 / 20 )) click 1
copy_until "$expected_report" alt+c ctrl+a ctrl+c

# --- Save As under a new name, then Save with Ctrl+S -----------------------

# << Prev back to the Temperature page; its water field, reached by its
# mnemonic, shows 77 (degrees Fahrenheit) once the page is in front.
press alt+p
copy_until "77" alt+w ctrl+a ctrl+c
# A field that does not hold a number keeps the page: "Please enter a
# number.", and once it is closed the refused field has the keyboard again.
xd type --delay 30 "x"
xd key alt+n
wait_for "\"Please enter a number.\"" window_shown "Reefwick"
focus "Reefwick"
xd key Return
wait_for "the message to close" window_gone "Reefwick"
wait_for "the focus back on the main window after the message" has_focus "$main_id"
xd key ctrl+a
xd type --delay 30 "78"

xd key alt+f
sleep 0.3
xd key a
wait_for "Save As dialog" window_shown "Save As"
focus "Save As"
saved="$work/saved/copy.rwk"
xd key ctrl+a
xd type --delay 20 "$saved"
sleep 0.3
xd key Return
wait_for "Save As dialog to close" window_gone "Save As"
wait_for "caption \"Reefwick - [copy]\"" window_shown "Reefwick - [copy]"
wait_for "the focus back on the main window after Save As" has_focus "$main_id"

# 78 degrees Fahrenheit is 25.5555... degrees Celsius; the file keeps the
# record's own units, with a point and six decimals whatever the locale.
expected_file() {
    local air=$1 water=$2
    printf '%s\r\n' "Reefwick 2.0 File" 0 0 0 1.219200 0.330200 0.533400 0.010000 1 0.050800 "$air" "$water"
}
expected_file 20.000000 25.555556 >"$work/expected-1.rwk"
wait_for "the saved file's twelve lines" file_is "$saved" "$work/expected-1.rwk"
file_is "$tank" "$work/tanks/sample-rectangular.rwk" || fail "the sample tank file was changed"

# Air temperature 50 degrees Fahrenheit (10 Celsius), saved with Ctrl+S:
# written at once to the tank's own file, without a dialog.
focus "Reefwick - [copy]"
copy_until "68" alt+a ctrl+a ctrl+c
xd type --delay 30 "50"
xd key ctrl+s
expected_file 10.000000 25.555556 >"$work/expected-2.rwk"
wait_for "Ctrl+S to write the file" file_is "$saved" "$work/expected-2.rwk"
window_gone "Save As" || fail "Ctrl+S on a tank with a file asked for a name"

# Settings > Units... closed with Esc: the main window has the keyboard.
xd key alt+s
sleep 0.3
xd key u
wait_for "the Units dialog" window_shown "Select Units"
focus "Select Units"
xd key Escape
wait_for "the Units dialog to close" window_gone "Select Units"
wait_for "the focus back on the main window after Units" has_focus "$main_id"

# --- the floating output window, Close, Exit -------------------------------

# Output &Font and &Floating Output Window share their mnemonic; the
# floating window is the menu's last entry, one step up from the first.
xd key alt+s
sleep 0.3
xd key Up Return
wait_for "Reefwick Output Window" window_shown "Reefwick Output Window"

if [ -n "$wm" ]; then
    out_id=$(window_id "Reefwick Output Window")
    main_id=$(window_id "Reefwick - [copy]")
    transient=$(transient_for "$out_id")
    [ -n "$transient" ] && (( transient == main_id )) ||
        fail "the output window is not transient for the main window (WM_TRANSIENT_FOR: ${transient:-none})"
    # A click on the main window where the output window does not cover
    # it: the main window takes the focus, the output window stays above.
    read -r _ _ _ main_height < <(geometry "$main_id")
    xd mousemove --window "$main_id" 5 $(( main_height - 5 )) click 1
    wait_for "the focus on the clicked main window" has_focus "$main_id"
    above "$out_id" "$main_id" || fail "the output window went behind the main window"
    # Minimised and restored with its owner.
    xd windowminimize "$main_id"
    wait_for "the output window minimised with the main window" window_state_is Iconic "$out_id"
    xd windowactivate "$main_id" || true
    wait_for "the output window back with the main window" window_state_is Normal "$out_id"
fi

focus "Reefwick - [copy]"
xd key ctrl+F4
wait_for "caption \"Reefwick\" after Close" window_shown "Reefwick"

exit_program "Reefwick"

# --- the settings written: first-run units, font, output window, tip ------

[ -f "$settings" ] || fail "no settings at $settings"
source "$here/settings-file.sh"
expect Settings Unit_Length 2
expect Settings Unit_Volume 5
expect Settings Unit_Mass 2
expect Settings Unit_Weight 2
expect Settings Unit_Heat 1
expect Settings Unit_Temperature 1
expect Settings FontFace "Courier New"
expect Settings FontSize 100
expect Settings OutputWindow 1
# The window stood where the default rectangle put it: no window manager
# moved it.
expect Settings OWX1 500
expect Settings OWY1 100
expect Settings OWX2 1000
expect Settings OWY2 500

# The first start read one tip: the position lies just after the first tip
# line of the file. Escape closed the dialog without storing StartUp.
first_tip_end=$(LC_ALL=C awk '
    { offset += length($0) + 1 }
    $0 != "" && $0 !~ /^[ \t;]/ { print offset; exit }' "$XDG_DATA_HOME/reefwick/tips.txt")
expect Tip FilePos "$first_tip_end"
expect Tip TimeStamp "$(LC_ALL=C date -d "@$(stat -c %Z "$XDG_DATA_HOME/reefwick/tips.txt")" '+%a %b %e %H:%M:%S %Y')"
if value Tip StartUp >/dev/null; then
    fail "Escape stored Tip/StartUp"
fi

if [ -n "$wm" ]; then
    # --- three runs with a rectangle of the user's: no creep --------------

    set_setting() { sed -i "s/^$1=.*/$1=$2/" "$settings"; }
    set_setting OWX1 150
    set_setting OWY1 180
    set_setting OWX2 610
    set_setting OWY2 530
    for run in 1 2 3; do
        start_program "$work/tanks/sample-rectangular.rwk"
        wait_for "main window in run $run" window_shown "$main_title"
        wait_for "Tip of the Day in run $run" window_shown "Tip of the Day"
        dismiss_tip "in run $run"
        focus "$main_title"
        for _ in 1 2 3 4; do press alt+n; done
        wait_for "the output window in run $run" window_shown "Reefwick Output Window"
        read -r out_x out_y _ _ < <(geometry "$(window_id "Reefwick Output Window")")
        (( out_x >= 150 && out_x < 170 && out_y >= 180 && out_y < 220 )) ||
            fail "run $run: the output window's client stands at ($out_x, $out_y), outside the frame at (150, 180)"
        exit_program "$main_title"
        expect Settings OWX1 150
        expect Settings OWY1 180
        expect Settings OWX2 610
        expect Settings OWY2 530
    done

    # --- dragged by its title bar, the output window stays where it is put -

    start_program "$work/tanks/sample-rectangular.rwk"
    wait_for "main window for the drag" window_shown "$main_title"
    wait_for "Tip of the Day for the drag" window_shown "Tip of the Day"
    dismiss_tip "for the drag"
    focus "$main_title"
    for _ in 1 2 3 4; do press alt+n; done
    wait_for "the output window for the drag" window_shown "Reefwick Output Window"
    out_id=$(window_id "Reefwick Output Window")
    sleep 0.5
    # drag_output DX DY: drags the title bar above the client area, in
    # steps as a hand would, and waits until the window stands there, of
    # the same size.
    drag_output() {
        local dx=$1 dy=$2 step grab_y
        read -r before_x before_y before_w before_h < <(geometry "$out_id")
        target_x=$(( before_x + dx )) target_y=$(( before_y + dy ))
        grab_y=$(( before_y - $(title_height "$out_id") / 2 ))
        xd mousemove $(( before_x + 60 )) "$grab_y"
        sleep 0.2
        xd mousedown 1
        sleep 0.2
        for step in 1 2 3 4 5 6 7 8 9 10; do
            xd mousemove $(( before_x + 60 + dx * step / 10 )) $(( grab_y + dy * step / 10 ))
            sleep 0.05
        done
        xd mouseup 1
        wait_for "the output window at its dragged place" dragged_to
    }
    dragged_to() {
        local x y w h
        read -r x y w h < <(geometry "$out_id")
        (( x == target_x && y == target_y && w == before_w && h == before_h ))
    }
    drag_output 200 40
    # Nothing moves it back or shrinks it afterwards.
    sleep 1
    read -r x y w h < <(geometry "$out_id")
    dragged_to || fail "after the drag the output window went to ($x, $y) ${w}x$h from ($target_x, $target_y) ${before_w}x$before_h"
    # Turned off and on again (from the main window, which the drag left
    # behind the output window) it comes back where it was dragged to.
    for _ in off on; do
        focus "$main_title"
        xd key alt+s
        sleep 0.3
        xd key Up Return
        sleep 0.5
    done
    wait_for "the output window back after the toggle" window_shown "Reefwick Output Window"
    out_id=$(window_id "Reefwick Output Window")
    sleep 0.5
    read -r x y w h < <(geometry "$out_id")
    dragged_to || fail "turned off and on, the output window came back at ($x, $y) ${w}x$h, not where it was dragged to"
    # Dragged once more and the program left at once, the last place is
    # the one kept: the frame's, 100 to the left and 20 down.
    drag_output -100 20
    exit_program "$main_title"
    expect Settings OWX1 250
    expect Settings OWY1 240
    expect Settings OWX2 710
    expect Settings OWY2 590

    # Shown with the Results page, the output window leaves the keyboard
    # with the page.
    start_program "$work/tanks/sample-rectangular.rwk"
    wait_for "main window for the keyboard check" window_shown "$main_title"
    wait_for "Tip of the Day for the keyboard check" window_shown "Tip of the Day"
    dismiss_tip "for the keyboard check"
    focus "$main_title"
    for _ in 1 2 3 4; do press alt+n; done
    wait_for "the output window for the keyboard check" window_shown "Reefwick Output Window"
    out_id=$(window_id "Reefwick Output Window")
    sleep 0.5
    has_focus "$(window_id "$main_title")" || fail "the output window took the keyboard when it was shown"
    exit_program "$main_title"

    # --- the start-up messages over the main window ------------------------

    start_program "$work/tanks/missing.rwk"
    wait_for "\"Error opening file!\"" message_box_id
    box_id=$(message_box_id)
    centred_at "\"Error opening file!\"" "$box_id" $(middle_of "$(main_window_id)")
    xd windowactivate "$box_id" || true
    wait_for "keyboard focus on the message box" has_focus "$box_id"
    xd key Return
    wait_for "Tip of the Day after the message" window_shown "Tip of the Day"
    dismiss_tip
    exit_program "Reefwick"

    # The command-line message comes before the main window, in the middle
    # of the screen, where the main window then appears.
    start_program -x
    wait_for "the command-line message" message_box_id
    box_id=$(message_box_id)
    read -r screen_width screen_height < <(xd getdisplaygeometry)
    centred_at "the command-line message" "$box_id" $(( screen_width / 2 )) $(( screen_height / 2 ))
    xd windowactivate "$box_id" || true
    wait_for "keyboard focus on the message box" has_focus "$box_id"
    xd key Return
    wait_for "Tip of the Day after the message" window_shown "Tip of the Day"
    centred_at "the main window" "$(main_window_id)" $(( screen_width / 2 )) $(( screen_height / 2 ))
    dismiss_tip
    exit_program "Reefwick"
fi

echo "PASS: desktop session${wm:+ under $wm}"

# Driving the program on a private X server with xdotool and xclip, sourced
# by the X sessions. The session sets `limit` (seconds per wait),
# `program_pid` (the program started, or empty), `wm` (a window manager's
# name, or empty) and defines fail MESSAGE, which reports and exits.

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# xdotool and xclip talk to the server and to the program; neither may hang
# the test.
xd() { timeout 10 xdotool "$@"; }
clipboard() { timeout 10 xclip -selection clipboard -o 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
clipboard_has() { clipboard | grep -qF -- "$1"; }

program_alive() { [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; }

# wait_for DESCRIPTION COMMAND...: polls COMMAND until it succeeds; the
# program's end meanwhile is a failure of its own, with how it ended.
wait_for() {
    local what=$1 status
    shift
    local deadline=$(( $(now_ms) + limit * 1000 ))
    until "$@" >/dev/null 2>&1; do
        if [ -n "$program_pid" ] && ! program_alive; then
            wait "$program_pid" && status=0 || status=$?
            program_pid=""
            (( status > 128 )) && fail "the program was ended by signal $(kill -l $(( status - 128 ))) while waiting for $what"
            fail "the program ended (status $status) while waiting for $what"
        fi
        (( $(now_ms) < deadline )) || fail "no $what after ${limit} s"
        sleep 0.05
    done
}

regex_quote() { sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1"; }

# The id of the visible window titled exactly TITLE, if there is one.
window_id() { xd search --onlyvisible --name "^$(regex_quote "$1")\$" 2>/dev/null | head -n 1 || true; }
window_shown() { [ -n "$(window_id "$1")" ]; }
window_gone() { [ -z "$(window_id "$1")" ]; }

# Without a window manager nobody hands the focus on when a dialog closes,
# so the session gives it to the window it types into.
has_focus() { [ "$(xd getwindowfocus 2>/dev/null)" = "$1" ]; }
focus() {
    local id
    id=$(window_id "$1")
    [ -n "$id" ] || fail "no window \"$1\" to type into"
    if [ -n "${wm:-}" ]; then
        xd windowactivate "$id" || true
    else
        xd windowfocus "$id" || true
    fi
    wait_for "keyboard focus on \"$1\"" has_focus "$id"
}

# copy_until_has TEXT KEYS...: presses KEYS (which copy something) until the
# clipboard holds a line with TEXT.
copy_until_has() {
    local expected=$1
    shift
    local deadline=$(( $(now_ms) + limit * 1000 ))
    until clipboard_has "$expected"; do
        program_alive || fail "the program ended while copying"
        (( $(now_ms) < deadline )) || fail "the clipboard did not receive \"$expected\": $(clipboard)"
        xd key "$@"
        sleep 0.3
    done
}

# The keys that press a button by its mnemonic click it a moment later, as a
# button press is animated, so a following key waits until the click is done.
press() {
    xd key "$@"
    sleep 0.4
}

#!/usr/bin/env bash
# The launcher of the start-up benchmark on a private Xvfb: it must find the
# window it is told of and its first frame, pass over others, and notice a
# program that ends without one. No figure is judged here; that is the benchmark's job.
#
#   probe_check.sh STARTUP_PROBE BARE_WINDOW
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/private-x.sh"
probe=$1 bare=$2
command -v Xvfb >/dev/null || { echo "Xvfb missing"; exit 77; }

work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -f "${private_x_reservation:-}"; rm -rf "$work"' EXIT
start_private_x "$work" || { echo "Xvfb did not start"; exit 1; }
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The window it waits for: four figures, a Qt program's memory in them, and
# its first frame drawn after the window was mapped.
if out=$("$probe" --timeout 20000 "Bare Window" "$bare" 2>"$work/err"); then
    read -r ms kib cpu frame extra <<<"$out"
    awk -v ms="$ms" -v kib="$kib" -v cpu="$cpu" -v frame="$frame" -v extra="${extra:-}" \
        'BEGIN {exit !(ms > 0 && kib > 10000 && cpu > 0 && cpu <= ms && frame >= ms && extra == "")}' ||
        fail "implausible figures \"$out\""
else
    fail "no figures for the bare window: $(cat "$work/err")"
fi

# A window of the program with another title is passed over, never taken.
if out=$("$probe" --timeout 3000 "Another Window" "$bare" 2>"$work/err"); then
    fail "took the window \"Bare Window\" for \"Another Window\": $out"
elif ! grep -q 'passed over a window "Bare Window"' "$work/err"; then
    fail "did not see the bare window map: $(cat "$work/err")"
fi

# A program that ends without a window is told at once, not waited for.
start=$(date +%s)
if "$probe" --timeout 20000 "Bare Window" false 2>"$work/err"; then
    fail "a program without a window gave figures"
elif ! grep -q 'ended before it mapped a window' "$work/err" || (( $(date +%s) - start > 5 )); then
    fail "the early end was not told at once: $(cat "$work/err")"
fi

echo "$(( 3 - failures )) passed, $failures failed"
exit $(( failures > 0 ))

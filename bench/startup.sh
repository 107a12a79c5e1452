#!/usr/bin/env bash
# Start-up speed and memory of Reefwick against a bare Qt Widgets window.
#
#   bench/startup.sh [BUILD_DIR] [RUNS] [--check]
#
# Starts both programs under one private Xvfb, alternating them, each
# through the same launcher (bench/startup/startup_probe), which takes the
# time from launch until the X server maps the main window and the resident
# memory at that moment. Prints the medians and the ratios; with --check,
# fails when either ratio is above 1.10.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/private-x.sh"

build=${1:-build/default}
runs=${2:-10}
check=${3:-}
limit=1.10
program=$(realpath "$build/app/reefwick")
bare=$(realpath "$build/bench/startup/bare_window")
probe=$(realpath "$build/bench/startup/startup_probe")
data=$(realpath "$build/data")

work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

start_private_x "$work" || { echo "Xvfb did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb

# One settings folder for all runs, so every start after the first is an
# ordinary one; the tip is switched off so that only the main window opens.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/Marrowdale Software"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[Tip]\nStartUp=1\n' >"$XDG_CONFIG_HOME/Marrowdale Software/Reefwick.conf"

# measure COMMAND TITLE: prints "milliseconds kilobytes"
measure() {
    (cd "$data" && exec "$probe" "$2" "$1") 2>>"$work/errors" || {
        echo "no window \"$2\" from $1:" >&2
        cat "$work/errors" >&2
        exit 1
    }
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

measure "$program" Reefwick >/dev/null   # warm the caches once for both
measure "$bare" "Bare Window" >/dev/null
: >"$work/program" ; : >"$work/bare"
for run in $(seq "$runs"); do
    if (( run % 2 )); then
        measure "$program" Reefwick >>"$work/program"
        measure "$bare" "Bare Window" >>"$work/bare"
    else
        measure "$bare" "Bare Window" >>"$work/bare"
        measure "$program" Reefwick >>"$work/program"
    fi
done

p_ms=$(cut -d' ' -f1 "$work/program" | median); p_kb=$(cut -d' ' -f2 "$work/program" | median)
b_ms=$(cut -d' ' -f1 "$work/bare" | median);    b_kb=$(cut -d' ' -f2 "$work/bare" | median)
time_ratio=$(awk -v a="$p_ms" -v b="$b_ms" 'BEGIN {printf "%.2f", a / b}')
rss_ratio=$(awk -v a="$p_kb" -v b="$b_kb" 'BEGIN {printf "%.2f", a / b}')
printf 'runs: %s each\n' "$runs"
LC_ALL=C printf 'reefwick:    %7.1f ms to window, %6s KiB resident\n' "$p_ms" "$p_kb"
LC_ALL=C printf 'bare window: %7.1f ms to window, %6s KiB resident\n' "$b_ms" "$b_kb"
printf 'ratio:       %7s time, %6s memory (target: at most %s each)\n' "$time_ratio" "$rss_ratio" "$limit"

if [ "$check" = "--check" ]; then
    awk -v t="$time_ratio" -v m="$rss_ratio" -v l="$limit" 'BEGIN {exit !(t <= l && m <= l)}'
fi

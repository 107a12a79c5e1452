#!/usr/bin/env bash
# Start-up speed and memory of Reefwick against a bare Qt Widgets window.
#
#   bench/startup.sh [BUILD_DIR] [RUNS] [--check]
#
# Starts both programs under one private Xvfb, alternating them, each
# through the same launcher (bench/startup/startup_probe), which takes the
# time from launch until the X server maps the main window, the resident
# memory at that moment (and, for telling a real change from a busy machine,
# the processor time the program used until then), and the time until the
# program first draws into that window: its first frame on the screen.
# Prints the medians and the ratios; with --check, fails when the map or the
# memory ratio is above 1.10 or the first frame's above 1.05.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/private-x.sh"

build=${1:-build/default}
runs=${2:-10}
check=${3:-}
limit=1.10
frame_limit=1.05
program=$(realpath "$build/app/reefwick")
bare=$(realpath "$build/bench/startup/bare_window")
probe=$(realpath "$build/bench/startup/startup_probe")
data=$(realpath "$build/data")

work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -f "${private_x_reservation:-}"; rm -rf "$work"' EXIT

start_private_x "$work" || { echo "Xvfb did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb

# One settings folder for all runs, so every start after the first is an
# ordinary one; the tip is switched off so that only the main window opens.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/Marrowdale Software"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[Tip]\nStartUp=1\n' >"$XDG_CONFIG_HOME/Marrowdale Software/Reefwick.conf"

# measure COMMAND TITLE: prints "milliseconds kilobytes processor-milliseconds
# frame-milliseconds"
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

# The programs ran under the caller's locale; the figures are worked out
# and printed with a decimal point whatever it is.
export LC_ALL=C
median_of() { cut -d' ' -f"$1" "$work/$2" | median; }
p_ms=$(median_of 1 program); p_kb=$(median_of 2 program); p_cpu=$(median_of 3 program); p_frame=$(median_of 4 program)
b_ms=$(median_of 1 bare);    b_kb=$(median_of 2 bare);    b_cpu=$(median_of 3 bare);    b_frame=$(median_of 4 bare)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
time_ratio=$(ratio "$p_ms" "$b_ms"); rss_ratio=$(ratio "$p_kb" "$b_kb"); cpu_ratio=$(ratio "$p_cpu" "$b_cpu")
frame_ratio=$(ratio "$p_frame" "$b_frame")
printf 'runs: %s each\n' "$runs"
printf 'reefwick:    %7.1f ms to window, %7.1f ms to its first frame, %6s KiB resident, %6.1f ms of processor\n' \
    "$p_ms" "$p_frame" "$p_kb" "$p_cpu"
printf 'bare window: %7.1f ms to window, %7.1f ms to its first frame, %6s KiB resident, %6.1f ms of processor\n' \
    "$b_ms" "$b_frame" "$b_kb" "$b_cpu"
printf 'ratio:       %7s time,   %13s first frame,   %14s memory,   %6s processor\n' \
    "$time_ratio" "$frame_ratio" "$rss_ratio" "$cpu_ratio"
printf 'target:      time and memory at most %s each, the first frame at most %s\n' "$limit" "$frame_limit"

if [ "$check" = "--check" ]; then
    awk -v t="$time_ratio" -v m="$rss_ratio" -v l="$limit" 'BEGIN {exit !(t <= l && m <= l)}' || {
        echo "start-up over the limit of $limit" >&2
        exit 1
    }
    awk -v f="$frame_ratio" -v l="$frame_limit" 'BEGIN {exit !(f <= l)}' || {
        echo "the first frame over the limit of $frame_limit" >&2
        exit 1
    }
fi

#!/usr/bin/env bash
# Start-up speed and memory of Reefwick against a bare Qt Widgets window.
#
#   bench/startup.sh [BUILD_DIR] [RUNS] [--check]
#
# Starts both programs under one private Xvfb, alternating them, and takes
# for each start the time from launch until its main window is mapped and
# the resident memory at that moment. Prints the medians and the ratios;
# with --check, fails when either ratio is above 1.3.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/private-x.sh"

build=${1:-build/default}
runs=${2:-10}
check=${3:-}
program=$(realpath "$build/app/reefwick")
bare=$(realpath "$build/bench/startup/bare_window")
data=$(realpath "$build/data")

work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

start_private_x "$work" || { echo "Xvfb did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb

# One settings folder for all runs, so every start after the first is an
# ordinary one; the tip is switched off so that only the main window opens.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME/Marrowdale Software"
printf '[Tip]\nStartUp=1\n' >"$XDG_CONFIG_HOME/Marrowdale Software/Reefwick.conf"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# measure COMMAND TITLE: prints "milliseconds kilobytes"
measure() {
    local command=$1 title=$2 start pid rss
    start=$(now_ms)
    (cd "$data" && exec "$command") >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
        sleep 0.002
    done
    local elapsed=$(( $(now_ms) - start ))
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$elapsed $rss"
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
printf 'reefwick:    %6s ms to window, %6s KiB resident\n' "$p_ms" "$p_kb"
printf 'bare window: %6s ms to window, %6s KiB resident\n' "$b_ms" "$b_kb"
printf 'ratio:       %6s time, %6s memory (target: at most 1.30 each)\n' "$time_ratio" "$rss_ratio"

if [ "$check" = "--check" ]; then
    awk -v t="$time_ratio" -v m="$rss_ratio" 'BEGIN {exit !(t <= 1.3 && m <= 1.3)}'
fi

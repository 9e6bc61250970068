#!/usr/bin/env bash
# How much of a core the counting program uses while nothing happens but its ticks:
# five generated years of data, a work window in front so that a project counts,
# measured over a minute with the main window open and again with it minimised (without a
# tray, closing the main window minimises it). Also shows what the program wrote meanwhile,
# as bytes an hour.
# Usage: bash bench/idle-cpu.sh [build folder] [seconds]
set -euo pipefail
seconds=${2:-60}
source "$(dirname "$0")/counting-desktop.sh" "${1:-build}"
"$build/bin/worklark" >/dev/null 2>&1 &
program=$!
pids+=("$program")
work_window_in_front "$program"
sleep 6

ticks=$(getconf CLK_TCK)
used() { awk '{print $14 + $15}' "/proc/$program/stat"; }
# Bytes the program caused to be written to storage (its X11 and socket traffic left out).
written() { awk '/^write_bytes/ {print $2}' "/proc/$program/io"; }
measure() {
    local before after wroteBefore wroteAfter
    before=$(used)
    wroteBefore=$(written)
    if [[ -n "${PROFILE:-}" ]]; then
        # PROFILE=folder: a call-graph profile of each measured minute, for perf report;
        # CALLGRAPH=dwarf for whole call chains (our code has no frame pointers).
        perf record -q --call-graph "${CALLGRAPH:-fp}" -p "$program" -o "$PROFILE/${1%%:*}.perf" -- sleep "$seconds" >/dev/null 2>&1
    else
        sleep "$seconds"
    fi
    after=$(used)
    wroteAfter=$(written)
    awk -v b="$before" -v a="$after" -v t="$ticks" -v s="$seconds" -v what="$1" -v w=$((wroteAfter - wroteBefore)) \
        'BEGIN { printf "%-32s %.2f %% of a core, %.2f MB written an hour\n", what, 100 * (a - b) / t / s, w * 3600 / s / 1e6 }'
}

measure "main window open:"
# Qt also gives its unmapped group leader window the program's name: only the mapped one is the
# main window. Stop here if the window manager did not hide it, rather than measure an open window.
main=$(xdotool search --onlyvisible --pid "$program" --name '^Worklark$')
xdotool windowminimize --sync "$main"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || { echo "the main window was not minimised" >&2; exit 1; }
xdotool windowactivate --sync "$window"
sleep 2
measure "main window minimised:"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"

#!/usr/bin/env bash
# How much of a core the counting program uses while nothing happens but its ticks:
# five generated years of data, a work window in front so that a project counts, measured
# over a minute in each state: the main window open (on this week, and on All time when
# ALL_TIME_AT gives where to click for it, see below), minimised,
# and closed to the tray (a tray of our own takes the program's icon; without it, closing the
# main window minimises it). Also shows what the program wrote meanwhile, as bytes an hour.
# The first measure starts once the program's start-up checks are over (SETTLE seconds).
# Each state also gives the program's wake-ups a second: the times its main thread, and all its
# threads together, went to sleep and were woken (voluntary context switches), with each other
# thread that woke by its name. CAUSES=folder preloads a probe (wl_wakeup_probe.so) that counts
# what the main thread was woken for (timers by their owner, sockets, queued calls, paints and
# layouts) and writes them for each state to the folder.
# Usage: bash bench/idle-cpu.sh [build folder] [seconds]
set -euo pipefail
seconds=${2:-60}
source "$(dirname "$0")/counting-desktop.sh" "${1:-build}"
# The tray comes from this build or, for measuring an older program, the one in TRAY_BUILD.
exec 5< <("${TRAY_BUILD:-$build}/bench/wl_tray_host")
pids+=($!)
read -r _ <&5
if [[ -n "${CAUSES:-}" ]]; then
    mkdir -p "$CAUSES"
    LD_PRELOAD="$build/bench/wl_wakeup_probe.so" WORKLARK_BENCH_WAKEUPS="$CAUSES/counts" "$build/bin/worklark" >/dev/null 2>&1 &
else
    "$build/bin/worklark" >/dev/null 2>&1 &
fi
program=$!
pids+=("$program")
timeout 60 xdotool search --sync --pid "$program" --name '^Worklark$' >/dev/null
sleep 2
# With a tray the program starts there; a second start brings its main window.
"$build/bin/worklark" >/dev/null 2>&1 || true
# The tray icon's window has the program's name too: the main window is the large one.
main=
for _ in $(seq 30); do
    for candidate in $(xdotool search --onlyvisible --pid "$program" --name '^Worklark$'); do
        width=$(xdotool getwindowgeometry --shell "$candidate" | awk -F= '$1 == "WIDTH" {print $2}')
        if ((width > 100)); then
            main=$candidate
        fi
    done
    [[ -n "$main" ]] && break
    sleep 1
done
[[ -n "$main" ]] || { echo "the main window did not open" >&2; exit 1; }
xdotool windowactivate --sync "$window"
# The program's own checks a minute after the start (budgets, backups) are not idle cost.
sleep "${SETTLE:-70}"

ticks=$(getconf CLK_TCK)
used() { awk '{print $14 + $15}' "/proc/$program/stat"; }
# Bytes the program caused to be written to storage (its X11 and socket traffic left out).
written() { awk '/^write_bytes/ {print $2}' "/proc/$program/io"; }
# Each thread's name and voluntary context switches, the main thread first.
switches() {
    for task in "/proc/$program/task/$program" /proc/"$program"/task/*; do
        # A thread may end between the listing and the reading: it is left out.
        awk -v id="${task##*/}" '/^Name:/ {name = $2} /^voluntary_ctxt_switches/ {print id, name, $2}' "$task/status" 2>/dev/null || true
    done
}
# The wake-ups a second between two lists of switches (threads that came or went are left out).
wake_ups() {
    awk -v s="$seconds" -v main="$program" 'NR == FNR {before[$1] = $3; next}
        ($1 in before) && !seen[$1]++ {
            d = $3 - before[$1]
            if ($1 == main) { mainThread = d } else if (d > 0) { others = others sprintf(", %s %.2f", $2, d / s) }
            all += d
        }
        END { printf "    wake-ups a second: main thread %.2f, all threads %.2f%s\n", mainThread / s, all / s, others }' "$1" "$2"
}
measure() {
    local before after wroteBefore wroteAfter
    switches >"$work/switches-before"
    [[ -n "${CAUSES:-}" ]] && kill -USR1 "$program"
    before=$(used)
    wroteBefore=$(written)
    if [[ -n "${PROFILE:-}" ]]; then
        # PROFILE=folder: a call-graph profile of each measured minute, for perf report;
        # CALLGRAPH=dwarf for whole call chains (our code has no frame pointers).
        # PERF_EVENTS="-e sched:sched_switch" records instead where each thread went to sleep
        # (perf script: the main thread's switches with prev_state=S are its wake-ups).
        perf record -q ${PERF_EVENTS:-} --call-graph "${CALLGRAPH:-fp}" -p "$program" -o "$PROFILE/${1%%:*}.perf" -- sleep "$seconds" >/dev/null 2>&1
    else
        sleep "$seconds"
    fi
    after=$(used)
    wroteAfter=$(written)
    awk -v b="$before" -v a="$after" -v t="$ticks" -v s="$seconds" -v what="$1" -v w=$((wroteAfter - wroteBefore)) \
        'BEGIN { printf "%-32s %.2f %% of a core, %.2f MB written an hour\n", what, 100 * (a - b) / t / s, w * 3600 / s / 1e6 }'
    switches >"$work/switches-after"
    wake_ups "$work/switches-before" "$work/switches-after"
    if [[ -n "${CAUSES:-}" ]]; then
        kill -USR1 "$program"
        sleep 1
        cp "$CAUSES/counts" "$CAUSES/${1%%:*}.txt"
    fi
}

measure "main window open:"
if [[ -n "${ALL_TIME_AT:-}" ]]; then
    # Screen points of the period button and of All time in its menu: openbox centres the
    # window, so they stay put (818 308 831 479 for the 860x600 window on this 1280x800 screen).
    read -r x y entryX entryY <<<"$ALL_TIME_AT"
    xdotool windowactivate --sync "$main" mousemove "$x" "$y" click 1
    sleep 1
    xdotool mousemove "$entryX" "$entryY" click 1 mousemove 1270 790
    sleep 1
    xdotool windowactivate --sync "$window"
    sleep 2
    measure "main window open on All time:"
fi
# Stop here if the window manager did not hide it, rather than measure an open window.
xdotool windowminimize --sync "$main"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || { echo "the main window was not minimised" >&2; exit 1; }
xdotool windowactivate --sync "$window"
sleep 2
measure "main window minimised:"
# Closed with the window manager's close key: with the tray up, the program goes on in the tray.
xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
sleep 1
xwininfo -id "$main" 2>/dev/null | grep -q IsViewable && { echo "the main window did not close" >&2; exit 1; }
xdotool windowactivate --sync "$window"
sleep 2
measure "main window closed (tray):"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"

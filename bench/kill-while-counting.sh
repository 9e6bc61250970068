#!/usr/bin/env bash
# Kills the counting program with SIGKILL and checks how much counted time the next start
# finds lost: at most 30 seconds. Five generated years of data, a work window in front, and
# several kills at different moments of the half-minute write cycle. Also reports how many
# bytes the program wrote while it counted.
# Usage: bash bench/kill-while-counting.sh [build folder] [rounds]
set -euo pipefail
rounds=${2:-3}
source "$(dirname "$0")/counting-desktop.sh" "${1:-build}"
worst=0
for round in $(seq 1 "$rounds"); do
    "$build/bin/worklark" >/dev/null 2>&1 &
    program=$!
    work_window_in_front "$program"
    [[ "$(xdotool getactivewindow)" == "$window" ]] || { echo "round $round: the work window did not stay in front"; exit 1; }
    # A different moment of the write cycle each round.
    sleep $((40 + 11 * round))
    written=$(awk '/^write_bytes/ {print $2}' "/proc/$program/io")
    kill -9 "$program"
    killed=$(date +%s%3N)
    wait "$program" 2>/dev/null || true
    last=$("$build/bench/wl_last_counted" "$work/data" WlAlpha)
    if (( last == 0 )); then
        echo "round $round: nothing of the work window's application was counted"
        exit 1
    fi
    lost=$(( (killed - last) / 1000 ))
    (( lost > worst )) && worst=$lost
    echo "round $round: counted until ${lost} s before the kill; $((written / 1024)) KiB written in this run"
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
if (( worst > 30 )); then
    echo "FAIL: up to $worst s of counting lost"
    exit 1
fi
echo "OK: at most $worst s lost"

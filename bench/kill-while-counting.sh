#!/usr/bin/env bash
# Kills the counting program with SIGKILL and checks how much counted time the next start
# finds lost: at most 30 seconds. Five generated years of data, a work window in front, and
# several kills at different moments of the half-minute write cycle. Also reports how many
# bytes the program wrote while it counted.
# Usage: bash bench/kill-while-counting.sh [build folder] [rounds]
set -euo pipefail
build=$(realpath "${1:-build}")
rounds=${2:-3}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

"$build/bench/wl_write_studio_folder" "$work/data"

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
read -r number <&3
export DISPLAY=":$number"
pids+=($(pgrep -n -x Xvfb))
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 2

exec 4> >("$build/tests/platform_linux/wl_test_window" --class wlalpha,WlAlpha --title Report.odt >"$work/window")
sleep 1
window=$(head -n1 "$work/window")

export WORKLARK_DATA="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
worst=0
for round in $(seq 1 "$rounds"); do
    "$build/bin/worklark" >/dev/null 2>&1 &
    program=$!
    sleep 8
    xdotool windowactivate --sync "$window"
    # A different moment of the write cycle each round.
    sleep $((40 + 11 * round))
    written=$(awk '/^wchar/ {print $2}' "/proc/$program/io")
    kill -9 "$program"
    killed=$(date +%s%3N)
    wait "$program" 2>/dev/null || true
    last=$("$build/bench/wl_last_counted" "$work/data")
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

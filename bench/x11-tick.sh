#!/usr/bin/env bash
# The counting tick with the real X11 backends, on a private X server with openbox:
# with 2 and with 30 client windows open. The machine's load is printed first.
# Usage: bash bench/x11-tick.sh [build folder] [benchmark options]
set -euo pipefail
build=$(realpath "${1:-build}")
shift || true
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r number <&3
export DISPLAY=":$number"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# The window manager is up once it names itself on the root window.
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

uptime
QT_QPA_PLATFORM=offscreen "$build/bench/x11_tick_bench" "$@"

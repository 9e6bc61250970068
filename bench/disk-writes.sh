#!/usr/bin/env bash
# How many bytes the counting program writes to storage an hour while it plainly counts:
# five generated years of data in a private home (the data folder where a user's would be,
# so the widget's feed, the settings and the log are written as for a user), a work window
# in front and the pointer moved now and then as by someone at work. Measured from the
# kernel's count of bytes the program caused to be written (/proc/<pid>/io write_bytes)
# over a few minutes and extrapolated to an hour. TRACE=file also records which files were
# written, and how often, with strace.
# Usage: bash bench/disk-writes.sh [build folder] [seconds]
set -euo pipefail
seconds=${2:-300}
source "$(dirname "$0")/counting-desktop.sh" "${1:-build}"
export HOME="$work/home"
unset WORKLARK_DATA XDG_DATA_HOME XDG_CONFIG_HOME XDG_STATE_HOME XDG_CACHE_HOME
mkdir -p "$HOME/.local/share" "$HOME/.config/Worklark"
mv "$work/data" "$HOME/.local/share/Worklark"
# Without a separate data folder the settings live in the user's configuration folder.
mv "$HOME/.local/share/Worklark/settings.ini" "$HOME/.config/Worklark/Worklark.conf"
# A session's runtime folder is in memory (/run/user/<id>), as the widget's feed expects.
XDG_RUNTIME_DIR=$(mktemp -d -p /dev/shm)
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
cleanups+=("rm -rf '$XDG_RUNTIME_DIR'")

if [[ -n "${TRACE:-}" ]]; then
    strace -f -qq -tt -e trace=openat,rename,linkat,write,pwrite64,writev,ftruncate -y -o "$TRACE" "$build/bin/worklark" >/dev/null 2>&1 &
    tracer=$!
    pids+=("$tracer")
    for _ in $(seq 50); do program=$(pgrep -P "$tracer" || true); [[ -n "$program" ]] && break; sleep 0.1; done
else
    "$build/bin/worklark" >/dev/null 2>&1 &
    program=$!
    pids+=("$program")
fi
work_window_in_front "$program"
# What the start wrote is left out: only the counting is measured.
sleep 10

written() { awk '/^write_bytes/ {print $2}' "/proc/$program/io"; }
before=$(written)
for ((elapsed = 0; elapsed < seconds; elapsed += 15)); do
    sleep 15
    # Someone at work: the pointer moves a little over the work window.
    xdotool mousemove --window "$window" $((20 + elapsed % 40)) 20
done
after=$(written)
[[ "$(xdotool getactivewindow)" == "$window" ]] || echo "note: the work window was no longer in front" >&2
awk -v w=$((after - before)) -v s="$seconds" \
    'BEGIN { printf "%.0f KiB written in %d s of counting: %.2f MB an hour\n", w / 1024, s, w * 3600 / s / 1e6 }'
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
if [[ -n "${TRACE:-}" ]]; then
    echo "files written (writes, bytes) over the whole run, start included:"
    grep -oE '^[0-9]+ +[0-9:.]+ (write|pwrite64|writev)\([0-9]+<[^>]*>.*= [0-9]+$' "$TRACE" \
        | grep -vE '<(socket|pipe|anon_inode|/dev/)' \
        | sed -E 's/^[0-9]+ +[0-9:.]+ [a-z0-9]+\([0-9]+<([^>]*)>.*= ([0-9]+)$/\1 \2/; s/#[0-9]+/(a-new-file)/; s/\.[A-Za-z0-9]{6}$//' \
        | sed "s|$work|…|" \
        | awk '{ n[$1]++; b[$1] += $2 } END { for (f in n) printf "  %6d %10d  %s\n", n[f], b[f], f }' | sort -k2 -nr
fi

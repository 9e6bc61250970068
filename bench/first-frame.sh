#!/usr/bin/env bash
# The main window's first frame: from starting the real program to its first frame drawn with
# the overview filled, on five and ten generated years (YEARS="5 10"), on a private X server with
# openbox and no tray, so the program opens its main window at once. A probe preloaded into the
# program (wl_first_frame_probe.so) tells when the frame has gone to the display and ends the
# process; each run is a fresh process on the same data. Prints min / median / max over the
# runs, with when the application object was made, and the load average before and after.
# PROFILE=folder also records a perf profile of one more run on each data set
# (CALLGRAPH=dwarf for whole call chains).
# Usage: bash bench/first-frame.sh [build folder] [runs]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-15}
source "$(dirname "$0")/x11-desktop.sh"
work=$(mktemp -d)
cleanups+=("rm -rf '$work'")

# A private home: the program meets none of the user's files and no other copy of itself.
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_STATE_HOME=$work/home/state XDG_CACHE_HOME=$work/home/cache XDG_RUNTIME_DIR=$work/run
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER
mkdir -p "$HOME" && mkdir -p -m 700 "$XDG_RUNTIME_DIR"
for years in ${YEARS:-5 10}; do
    WORKLARK_BENCH_YEARS=$years "$build/bench/wl_write_studio_folder" "$work/data$years"
done

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 - "$build/bin/worklark" "$build/bench/wl_first_frame_probe.so" "$work" "$runs" ${YEARS:-5 10} <<'DRIVER'
import os, statistics, subprocess, sys, time
program, probe, work, runs, years = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5:]
report = os.path.join(work, "frame")
for year in years:
    made, frames = [], []
    for run in range(runs + 2):
        if os.path.exists(report):
            os.remove(report)
        env = dict(os.environ, LD_PRELOAD=probe, WORKLARK_DATA=os.path.join(work, "data" + year),
                   WORKLARK_BENCH_REPORT=report)
        env["WORKLARK_BENCH_STARTED_NS"] = str(time.clock_gettime_ns(time.CLOCK_MONOTONIC))
        subprocess.run([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        with open(report) as file:
            application, frame = map(float, file.read().split())
        if run >= 2:  # two warm-up runs bring the files into the cache
            made.append(application)
            frames.append(frame)
    line = lambda times: f"min {min(times):.1f} ms, median {statistics.median(times):.1f} ms, max {max(times):.1f} ms"
    print(f"{year} years, first frame with the overview: {line(frames)}")
    print(f"{year} years, application object made: {line(made)}")
    if os.environ.get("PROFILE"):
        env["WORKLARK_BENCH_STARTED_NS"] = str(time.clock_gettime_ns(time.CLOCK_MONOTONIC))
        perf = ["perf", "record", "-q", "-F", "4000", "--call-graph", os.environ.get("CALLGRAPH", "fp"),
                "-o", os.path.join(os.environ["PROFILE"], year + "-years.perf"), "--"]
        subprocess.run(perf + [program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
DRIVER
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

#!/usr/bin/env bash
# A fresh process as a start makes it: started and nothing else (what its shared libraries
# cost), loading the data file, and loading it with all time's totals per project, on five
# generated years (WORKLARK_BENCH_YEARS=10 for ten; the file is written by
# wl_write_studio_folder, or taken from DATA, a folder that holds one). Timed with hyperfine
# (Debian package hyperfine), min / median / max; each run also prints what the work took
# inside the process and how many shared libraries it mapped. The load average is given before
# and after.
# Usage: bash bench/fresh-load.sh [build folder] [runs]
set -euo pipefail
source "$(dirname "$0")/timed.sh"
build=$(realpath "${1:-build}")
runs=${2:-20}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
data=${DATA:-$folder}
[[ -n "${DATA:-}" ]] || "$build/bench/wl_write_studio_folder" "$data"
load=$build/bench/wl_load_once
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$load" --start
"$load" "$data" --totals
# A process that does nothing at all beside them: what starting any process costs right now.
timed -N --warmup 2 --runs "$runs" /bin/true "$load --start" "$load $data" "$load $data --totals"
for _ in 1 2 3 4 5; do "$load" "$data" --totals; done
# The start's own work, which the machine's load stretches less than the wall time: CPU time
# and page faults, the mean of the runs.
if command -v perf >/dev/null; then
    perf stat -r "$runs" -x, -e task-clock,page-faults "$load" --start 2>&1 | grep -v '^started' |
        awk -F, '{printf "start alone, %s: %s%s\n", $3, $1, $2 == "msec" ? " ms" : ""}'
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

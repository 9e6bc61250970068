#!/usr/bin/env bash
# Loading the data file in a fresh process, as a start does, alone and with all time's
# totals per project: five generated years (WORKLARK_BENCH_YEARS=10 for ten; the file is
# written by wl_write_studio_folder). Timed with hyperfine (Debian package hyperfine); each
# run also prints what the work took inside the process.
# Usage: bash bench/fresh-load.sh [build folder] [runs]
set -euo pipefail
# hyperfine, then each command's min / median in ms (hyperfine itself shows the mean).
timed() {
    hyperfine --style basic --export-json "$folder/times.json" "$@" >&2
    python3 - "$folder/times.json" <<'SUMMARY'
import json, statistics, sys
for result in json.load(open(sys.argv[1]))["results"]:
    times = result["times"]
    print(f"{result['command']}: min {1000 * min(times):.1f} ms, median {1000 * statistics.median(times):.1f} ms")
SUMMARY
}
build=$(realpath "${1:-build}")
runs=${2:-20}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$build/bench/wl_write_studio_folder" "$folder"
load=$build/bench/wl_load_once
"$load" "$folder" --totals
timed -N --warmup 2 --runs "$runs" "$load $folder" "$load $folder --totals"
for _ in 1 2 3 4 5; do "$load" "$folder" --totals; done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"

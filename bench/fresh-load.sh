#!/usr/bin/env bash
# Loading the data file in a fresh process, as a start does, alone and with all time's
# totals per project: five generated years (WORKLARK_BENCH_YEARS=10 for ten; the file is
# written by wl_write_studio_folder). Timed with hyperfine (Debian package hyperfine); each
# run also prints what the work took inside the process.
# Usage: bash bench/fresh-load.sh [build folder] [runs]
set -euo pipefail
source "$(dirname "$0")/timed.sh"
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

#!/usr/bin/env bash
# How long the command line's answers take, each a fresh process: `worklark today`, `stop`,
# `start <project>` handed to a running Worklark with five generated years of data, and
# `--version` and `today` with none running. Timed with hyperfine (Debian package hyperfine).
# Usage: bash bench/command-line.sh [build folder] [runs]
set -euo pipefail
source "$(dirname "$0")/timed.sh"
build=$(realpath "${1:-build}")
runs=${2:-40}
folder=$(mktemp -d)
program=
cleanup() {
    if [[ -n "$program" ]]; then
        kill "$program" 2>/dev/null || true
        wait "$program" 2>/dev/null || true
    fi
    rm -rf "$folder"
}
trap cleanup EXIT

# A private home: the program meets none of the user's files and no other copy of itself.
export HOME=$folder/home XDG_DATA_HOME=$folder/home/data XDG_CONFIG_HOME=$folder/home/config
export XDG_STATE_HOME=$folder/home/state XDG_CACHE_HOME=$folder/home/cache XDG_RUNTIME_DIR=$folder/runtime
export WORKLARK_DATA=$folder/data QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY SESSION_MANAGER
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$build/bench/wl_write_studio_folder" "$WORKLARK_DATA"
project=$(python3 -c 'import json,sys; print(next(p["name"] for p in json.load(open(sys.argv[1]))["projects"] if not p.get("archived")))' \
          "$WORKLARK_DATA/data.json")
worklark=$build/bin/worklark

timed -N --warmup 3 --runs "$runs" -i "$worklark --version" "$worklark today"
"$worklark" >/dev/null 2>&1 &
program=$!
for _ in $(seq 300); do
    "$worklark" today >/dev/null 2>&1 && break
    sleep 0.1
done
"$worklark" today >/dev/null
timed -N --warmup 3 --runs "$runs" "$worklark today" "$worklark stop" "$worklark start $project"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"

#!/usr/bin/env bash
# The counting tick with the real X11 backends, on a private X server with openbox:
# with 2 and with 30 client windows open. The machine's load is printed first.
# Usage: bash bench/x11-tick.sh [build folder] [benchmark options]
set -euo pipefail
build=$(realpath "${1:-build}")
shift || true
source "$(dirname "$0")/x11-desktop.sh"

uptime
QT_QPA_PLATFORM=offscreen "$build/bench/x11_tick_bench" "$@"

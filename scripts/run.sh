#!/usr/bin/env bash
# Builds Worklark and starts it; without a display it runs under a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/install-desktop-entry.sh build/bin/worklark
bash scripts/install-browser-host.sh build/bin/worklark build/browser-extension
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1440x900x24" build/bin/worklark "$@"
fi
exec build/bin/worklark "$@"

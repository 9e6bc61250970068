#!/usr/bin/env bash
# Builds Worklark and starts it, signed in through this home's own worklark-service
# (started when it isn't running, and left running for the next time; its data lies in
# ~/.local/share/worklark-service). Sign-in codes show here and as a desktop
# notification. With WORKLARK_API set, Worklark signs in at that service instead. An
# account signed in before stays with the service it signed in at until it signs out.
# Without a display it runs under a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/install-desktop-entry.sh build/bin/worklark
bash scripts/install-browser-host.sh build/bin/worklark build/browser-extension

if [ -z "${WORKLARK_API:-}" ]; then
    folder="${XDG_DATA_HOME:-$HOME/.local/share}/worklark-service"
    # The port this home's service had before, so a signed-in account finds it again.
    port="${WORKLARK_LOCAL_PORT:-$(cat "$folder/port" 2>/dev/null || true)}"
    [[ "$port" =~ ^[0-9]+$ ]] || port=8787
    address="$(bash scripts/local-service.sh start "$folder" "$port" "$PWD/build/bin/worklark-service")"
    export WORKLARK_API="$address"
    echo "Signing in goes to this home's service, $address (its data: $folder);"
    echo "an account signed in at another service stays there until it signs out."
    echo "Sign-in codes appear here:"
    tail -n 0 -F "$folder/mail.log" &
    tail_pid=$!
    trap 'kill "$tail_pid" 2>/dev/null || true' EXIT
fi

program=(build/bin/worklark "$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    program=(xvfb-run -a -s "-screen 0 1440x900x24" "${program[@]}")
fi
"${program[@]}"

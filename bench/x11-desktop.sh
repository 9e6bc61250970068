# Sourced by the benchmark scripts that need a desktop: a private X server with openbox, its
# display in $DISPLAY. Whatever a script starts goes into $pids and is ended on exit with the
# server; further clean-up steps go into $cleanups.
# Usage (from a script): source "$(dirname "$0")/x11-desktop.sh"
pids=()
cleanups=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for step in "${cleanups[@]}"; do eval "$step"; done
}
trap cleanup EXIT

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r number <&3
export DISPLAY=":$number"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 2

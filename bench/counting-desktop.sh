# Sourced by the scripts that run the real program while it counts: five generated years of
# data in a private folder, a private X server with openbox, and a work window of the project's
# application (its id in $window). Sets $build, $work and $pids, and ends it all on exit.
# Usage (from a script): source "$(dirname "$0")/counting-desktop.sh" [build folder]
build=$(realpath "${1:-build}")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

"$build/bench/wl_write_studio_folder" "$work/data"

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>/dev/null)
pids+=($!)
read -r number <&3
export DISPLAY=":$number"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 2

# The work window, kept open on a pipe that stays open.
exec 4> >("$build/tests/platform_linux/wl_test_window" --class wlalpha,WlAlpha --title Report.odt >"$work/window")
sleep 1
window=$(head -n1 "$work/window")

export WORKLARK_DATA="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# Sourced by the scripts that run the real program while it counts: five generated years of
# data in a private folder, a private X server with openbox, and a work window of the project's
# application (its id in $window). Sets $build, $work and $pids, and ends it all on exit.
# Usage (from a script): source "$(dirname "$0")/counting-desktop.sh" [build folder]
build=$(realpath "${1:-build}")
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/x11-desktop.sh"
cleanups+=("rm -rf '$work'")

"$build/bench/wl_write_studio_folder" "$work/data"

# The work window, kept open on a pipe that stays open.
exec 4> >("$build/tests/platform_linux/wl_test_window" --class wlalpha,WlAlpha --title Report.odt >"$work/window")
sleep 1
window=$(head -n1 "$work/window")

export WORKLARK_DATA="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# Once the program's main window is up (it takes the focus when it comes up), puts the work
# window in front.
# Usage: work_window_in_front PID
work_window_in_front() {
    timeout 60 xdotool search --sync --pid "$1" --name '^Worklark$' >/dev/null
    sleep 2
    xdotool windowactivate --sync "$window"
}

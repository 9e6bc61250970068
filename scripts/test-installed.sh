#!/usr/bin/env bash
# Tests Worklark as it is installed, from a tree built already (compiling nothing):
#  - the licence layout (reuse lint);
#  - the Debian packages' build dependencies (installed by scripts/setup.sh);
#  - the Debian packages (scripts/package.sh --from-build: lintian with no error or warning),
#    installed into a throwaway root with dpkg, and purged again leaving no file behind;
#  - there, the program starts on Xvfb with its own data folder and loads its windowed library
#    and the German translation from the installed tree;
#  - `cmake --install` under a prefix with a space in it: the desktop entries validate and open
#    with `gio launch` and `gio open worklark://open`, the metainfo validates and composes,
#    the manual pages format without a warning, every icon an entry names is installed, the
#    unit passes systemd-analyze verify.
# Usage: test-installed.sh [BUILD_FOLDER]   (build/ when not given)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
# The space is on purpose: every path below has one.
work=$(mktemp -d "/tmp/worklark installed.XXXXXX")
started=()

cleanup() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
passed() {
    echo "ok: $*"
}

# wait_for SECONDS COMMAND...: runs the check until it succeeds, at most SECONDS long.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# The process whose program is the file $1, if one runs.
running_program() {
    local link
    for link in /proc/[0-9]*/exe; do
        if [ "$(readlink "$link" 2>/dev/null)" = "$1" ]; then
            link=${link#/proc/}
            echo "${link%/exe}"
            return 0
        fi
    done
    return 1
}
has_program() { running_program "$1" >/dev/null; }
gone() { ! has_program "$1"; }
maps_file() { grep -qF " $2" "/proc/$1/maps" 2>/dev/null; }

reuse lint >"$work/reuse.txt" 2>&1 || { cat "$work/reuse.txt"; fail "reuse lint"; }
passed "reuse lint"

# CI packs the build it has; a packager's build compiles everything again with Debian's flags.
# What that needs is at least all here, as scripts/setup.sh installed it.
dpkg-checkbuilddeps >"$work/builddeps.txt" 2>&1 \
    || { cat "$work/builddeps.txt"; fail "scripts/setup.sh does not install every Build-Depends of debian/control"; }
passed "the packages' build dependencies are installed"

bash scripts/package.sh --from-build "$build"
passed "packages built from $build, lintian clean"

# --- The packages in a throwaway root ---------------------------------------------------
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The maintainer scripts run here, outside the root, each told the root in DPKG_ROOT.
in_root() {
    dpkg --root="$root" --log=/dev/null --force-script-chrootless --force-not-root --force-depends \
        --force-unsafe-io "$@" >"$work/dpkg.txt" 2>&1 || { cat "$work/dpkg.txt"; return 1; }
}
in_root -i dist/worklark_*.deb dist/worklark-service_*.deb || fail "dpkg -i into $root"
passed "both packages installed into a throwaway root"

[ -d "$root/var/lib/worklark-service" ] || fail "the service's data folder was not made"
grep -q '^worklark-service:' "$root/etc/passwd" || fail "the service's user was not made"
# systemd-analyze verifies the unit installed under a prefix below; this one names the program
# the package installed.
grep -q '^ExecStart=/usr/bin/worklark-service ' "$root/usr/lib/systemd/system/worklark-service@.service" \
    && [ -x "$root/usr/bin/worklark-service" ] || fail "the packaged unit does not start the packaged service"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
started+=($!)
wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# A home of its own and its own data folder, in German.
home="$work/home"
mkdir -p "$home"
run_env=(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state"
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" WORKLARK_LOG_STDERR=1
    LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL= LC_MESSAGES=)
mkdir -p -m 0700 "$home/runtime"

# start_program LOG PROGRAM [ARGUMENT...]: the program in the test home, with data of its own.
start_program() {
    local log=$1
    shift
    "${run_env[@]}" WORKLARK_DATA="$work/data" "$@" >"$log" 2>&1 &
    started+=($!)
}

program="$root/usr/bin/worklark"
start_program "$work/program.txt" "$program"
wait_for 60 grep -q "Launch finished" "$work/program.txt" || { cat "$work/program.txt"; fail "the installed worklark did not start"; }
pid=$(running_program "$program") || fail "no process runs $program"
maps_file "$pid" "$root/usr/lib/worklark/worklark-windowed.so" || fail "the windowed library was not loaded from $root"
maps_file "$pid" "$root/usr/share/worklark/translations/worklark_de.qm" || fail "the German translation was not loaded from $root"
passed "the installed worklark runs on Xvfb with its library and German translation from the root"
kill "$pid"
wait_for 30 gone "$program" || fail "worklark did not end on SIGTERM"

in_root --purge worklark worklark-service || fail "dpkg --purge"
# What is left must be dpkg's own records and the user database (Debian keeps system users).
left=$(cd "$root" && find . \( -type f -o -type l \) ! -path './var/lib/dpkg/*' \
    ! -regex '\./etc/\(passwd\|group\|shadow\|gshadow\|\.pwd\.lock\)-?' | sort)
[ -z "$left" ] || fail "purging left files behind: $left"
passed "purging left no file behind"

# --- `cmake --install` under a prefix with a space --------------------------------------
prefix="$work/Work lark/usr"
cmake --install "$build" --prefix "$prefix" >"$work/install.txt" || fail "cmake --install"
applications="$prefix/share/applications"
entries=("$applications"/*.desktop)
[ ${#entries[@]} -eq 2 ] || fail "expected two desktop entries, found ${entries[*]}"
for entry in "${entries[@]}"; do
    desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
    for language in de es fr it nl pt_BR; do
        grep -q "^Comment\[$language\]=" "$entry" || fail "$entry has no Comment in $language"
    done
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] && [ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] \
        || fail "the icon $icon of $entry is not installed"
done
passed "the desktop entries validate and name installed icons"

metainfo="$prefix/share/metainfo/nl.tobrindunhaveld.worklark.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.txt" 2>&1 \
    || { cat "$work/appstream.txt"; fail "appstreamcli validate"; }
grep -qE '^[EWI]:' "$work/appstream.txt" && { cat "$work/appstream.txt"; fail "appstreamcli validate has remarks"; }
appstreamcli compose --no-color --origin=worklark --result-root="$work/catalogue" "$work/Work lark" \
    >"$work/compose.txt" 2>&1 || { cat "$work/compose.txt"; fail "appstreamcli compose"; }
catalogue=$(find "$work/catalogue" -name 'worklark.xml.gz')
[ -n "$catalogue" ] && zgrep -q '<id>nl.tobrindunhaveld.worklark</id>' "$catalogue" \
    || { cat "$work/compose.txt"; fail "appstreamcli compose made no catalogue of Worklark"; }
passed "the metainfo validates and composes into a catalogue"

for page in "$prefix/share/man/man1/worklark.1" "$prefix/share/man/man1/worklark-widget.1" \
    "$prefix/share/man/man8/worklark-service.8"; do
    warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z "$page" 2>&1; LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
passed "the manual pages format without a warning"

unit="$prefix/lib/systemd/system/worklark-service@.service"
grep -qF "ExecStart=\"$prefix/bin/worklark-service\"" "$unit" || fail "the unit does not start $prefix/bin/worklark-service"
SYSTEMD_LOG_LEVEL=warning SYSTEMD_UNIT_PATH="$prefix/lib/systemd/system:" MANPATH="$prefix/share/man" \
    systemd-analyze verify worklark-service@8787.service >"$work/verify.txt" 2>&1 \
    || { cat "$work/verify.txt"; fail "systemd-analyze verify of the unit under $prefix"; }
[ ! -s "$work/verify.txt" ] || { cat "$work/verify.txt"; fail "systemd-analyze verify said something"; }
passed "the unit under a prefix with a space passes systemd-analyze verify"

# The desktop finds the entries and the handler of worklark:// links under the prefix only.
update-desktop-database "$applications"
gio_env=("${run_env[@]}" XDG_DATA_DIRS="$prefix/share" WORKLARK_DATA="$work/gio-data")

# opened PROGRAM LOG [LINE]: the program the entry started runs (and has logged LINE); it is ended.
opened() {
    local pid
    if [ -n "${3:-}" ]; then
        wait_for 60 grep -q "$3" "$2" || { cat "$2"; fail "$1 did not start"; }
    fi
    wait_for 60 has_program "$1" || { cat "$2"; fail "$1 did not start"; }
    pid=$(running_program "$1")
    started+=("$pid")
    kill "$pid"
    wait_for 30 gone "$1" || fail "$1 did not end on SIGTERM"
}
"${gio_env[@]}" gio open worklark://open >"$work/gio-open.txt" 2>&1 || { cat "$work/gio-open.txt"; fail "gio open worklark://open"; }
opened "$prefix/bin/worklark" "$work/gio-open.txt" "Launch finished"
"${gio_env[@]}" gio launch "$applications/nl.tobrindunhaveld.worklark.desktop" >"$work/gio-launch.txt" 2>&1 \
    || { cat "$work/gio-launch.txt"; fail "gio launch of the program's entry"; }
opened "$prefix/bin/worklark" "$work/gio-launch.txt" "Launch finished"
"${gio_env[@]}" gio launch "$applications/nl.tobrindunhaveld.worklark.widget.desktop" >"$work/gio-widget.txt" 2>&1 \
    || { cat "$work/gio-widget.txt"; fail "gio launch of the widget's entry"; }
opened "$prefix/bin/worklark-widget" "$work/gio-widget.txt"
passed "the entries open with gio under a prefix with a space"

# The entries a build-tree copy writes into the home folder, for programs under the same prefix.
"${run_env[@]}" bash scripts/install-desktop-entry.sh "$prefix/bin/worklark" >/dev/null 2>&1
for entry in "$home/data/applications/"nl.tobrindunhaveld.worklark*.desktop; do
    desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
done
"${run_env[@]}" XDG_DATA_DIRS=/usr/share gio launch "$home/data/applications/nl.tobrindunhaveld.worklark.widget.desktop" \
    >"$work/gio-script.txt" 2>&1 || { cat "$work/gio-script.txt"; fail "gio launch of the script's widget entry"; }
opened "$prefix/bin/worklark-widget" "$work/gio-script.txt"
passed "scripts/install-desktop-entry.sh writes entries that open under a prefix with a space"
echo "== the installed tree passed every check"

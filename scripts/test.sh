#!/usr/bin/env bash
# Builds Worklark once, with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/, the
# "asan" preset), and runs every test from that build: any finding of the sanitizers fails the
# test that met it. Then the service's tests once more on a PostgreSQL server that it starts in
# a temporary folder and stops again; the tree as it is installed (packed into Debian packages
# from the same build, scripts/test-installed.sh); and the tests labelled asan (the model
# tests, the fuzz targets and the exerciser) with the leak check on. The stages after the build
# run side by side, since most of them spend much of their time waiting (on X servers, the
# service, the database, a single-threaded packer); a test program's run on PostgreSQL has a
# home of its own beside its run on SQLite. Each stage says how long it took; the last lines
# count the test programs of all stages and name the slowest.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
results=$(mktemp /tmp/worklark-test-results.XXXXXX)
outputs=$(mktemp -d /tmp/worklark-test-stages.XXXXXX)
# The stages running beside: name, process (the leader of a process group of its own) and output.
beside_names=()
beside_pids=()
finish() {
    for pid in "${beside_pids[@]}"; do
        kill -- "-$pid" 2>/dev/null || true
    done
    rm -rf "$results" "$outputs"
}
trap finish EXIT
trap 'exit 130' INT TERM

stage() {
    local name=$1
    shift
    local start=$SECONDS
    "$@" 2>&1 | tee -a "$results"
    echo "== $name: $((SECONDS - start)) s"
}

# beside NAME COMMAND...: starts a stage that runs while the next ones do, in a process group
# of its own. Its output is kept apart and shown, with its time, once it has ended (await_beside).
beside() {
    local output="$outputs/${#beside_pids[@]}"
    beside_names+=("$1")
    setsid bash -c 'output=$1 name=$2; shift 2; start=$SECONDS; code=0; "$@" >"$output" 2>&1 || code=$?
        echo "== $name: $((SECONDS - start)) s" >>"$output"; exit $code' stage "$output" "$@" &
    beside_pids+=($!)
}

# Waits for the stages started beside and shows each one's output as it ends; fails when any
# of them failed.
await_beside() {
    local -A index
    local failed=() ended code i
    for i in "${!beside_pids[@]}"; do
        index[${beside_pids[$i]}]=$i
    done
    while [ ${#index[@]} -gt 0 ]; do
        code=0
        ended=
        wait -n -p ended "${!index[@]}" || code=$?
        [ -n "$ended" ] || break
        i=${index[$ended]}
        unset "index[$ended]"
        tee -a "$results" <"$outputs/$i"
        [ "$code" -eq 0 ] || failed+=("${beside_names[$i]}")
    done
    beside_pids=()
    if [ ${#failed[@]} -gt 0 ]; then
        echo "failed: ${failed[*]}" >&2
        exit 1
    fi
}

build() {
    bash scripts/setup.sh
    cmake --preset asan >/dev/null
    cmake --build --preset asan --parallel "$(nproc)"
}

stage "set-up and build" build
jobs=$(nproc)
# The longest first: the exerciser is most of the tests labelled asan.
beside "sanitizer tests" ctest --preset asan --parallel "$jobs"
# On PostgreSQL the service runs as it would for many people: three processes on one port
# (the tests labelled postgres).
beside "service tests on PostgreSQL" bash "$root/scripts/with-postgres.sh" ctest --preset checked-postgres --parallel "$jobs"
beside "installed tree" bash scripts/test-installed.sh build-asan
stage "tests" ctest --preset checked --parallel "$jobs"
await_beside
echo "== all stages: $SECONDS s"
ran=$(grep -oE 'tests failed out of [0-9]+' "$results" | awk '{ total += $NF } END { print total + 0 }')
echo "tests: $ran passed, 0 failed"
echo "slowest test programs (all stages):"
grep -E 'Test +#[0-9]+: ' "$results" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec.*/\2 \1/' |
    sort -rn | head -n 10 | awk '{ printf "  %7.1f s  %s\n", $1, $2 }'

#!/usr/bin/env bash
# Builds Worklark once, with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/, the
# "asan" preset), and runs every test from that build: any finding of the sanitizers fails the
# test that met it. Then the service's tests once more on a PostgreSQL server that it starts in
# a temporary folder and stops again; the tree as it is installed (packed into Debian packages
# from the same build, scripts/test-installed.sh); last the tests labelled asan (the model
# tests, the fuzz targets and the exerciser) with the leak check on. Each stage says how long it
# took; the last lines count the test programs of all stages and name the slowest.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
results=$(mktemp /tmp/worklark-test-results.XXXXXX)
trap 'rm -f "$results"' EXIT

stage() {
    local name=$1
    shift
    local start=$SECONDS
    "$@" 2>&1 | tee -a "$results"
    echo "== $name: $((SECONDS - start)) s"
}

build() {
    bash scripts/setup.sh
    cmake --preset asan >/dev/null
    cmake --build --preset asan --parallel "$(nproc)"
}

stage "set-up and build" build
stage "tests" ctest --preset checked --parallel "$(nproc)"
# On PostgreSQL the service runs as it would for many people: three processes on one port
# (the tests labelled postgres).
stage "service tests on PostgreSQL" bash "$root/scripts/with-postgres.sh" ctest --preset checked-postgres --parallel "$(nproc)"
stage "installed tree" bash scripts/test-installed.sh build-asan
stage "sanitizer tests" ctest --preset asan --parallel "$(nproc)"
echo "== all stages: $SECONDS s"
ran=$(grep -oE 'tests failed out of [0-9]+' "$results" | awk '{ total += $NF } END { print total + 0 }')
echo "tests: $ran passed, 0 failed"
echo "slowest test programs (all stages):"
grep -E 'Test +#[0-9]+: ' "$results" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec.*/\2 \1/' |
    sort -rn | head -n 10 | awk '{ printf "  %7.1f s  %s\n", $1, $2 }'

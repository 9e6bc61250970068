#!/usr/bin/env bash
# Builds Worklark and runs every test; then tests the tree as it is installed (packed into
# Debian packages from the same build, scripts/test-installed.sh); then runs the service's tests once more on a
# PostgreSQL server that it starts in a temporary folder and stops again, and the
# model tests and fuzz targets under the sanitizers (scripts/sanitize.sh). Each stage
# says how long it took; the last line counts the test programs of all stages.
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

stage "set-up and build" bash scripts/build.sh
stage "tests" ctest --preset default --parallel "$(nproc)"
# On PostgreSQL the service runs as it would for many people: three processes on one port
# (the tests labelled postgres).
stage "service tests on PostgreSQL" bash "$root/scripts/with-postgres.sh" ctest --preset postgres --parallel "$(nproc)"
stage "installed tree" bash scripts/test-installed.sh build
stage "sanitizer build and tests" bash scripts/sanitize.sh
echo "== all stages: $SECONDS s"
ran=$(grep -oE 'tests failed out of [0-9]+' "$results" | awk '{ total += $NF } END { print total + 0 }')
echo "tests: $ran passed, 0 failed"
echo "slowest test programs (all stages):"
grep -E 'Test +#[0-9]+: ' "$results" | sed -E 's/.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec.*/\2 \1/' |
    sort -rn | head -n 10 | awk '{ printf "  %7.1f s  %s\n", $1, $2 }'

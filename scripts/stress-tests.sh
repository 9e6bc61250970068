#!/usr/bin/env bash
# Runs the whole test suite as on a loaded machine: two clones of the committed tree (one
# under /tmp in a folder whose name has a space, one under the home folder), each built as
# scripts/test.sh builds it (the sanitizer build), then ROUNDS rounds in which both run every
# test at --parallel JOBS at the same time, the first clone its tests labelled asan too. Prints each round's failures and a last line
# with the totals; exits non-zero when any test failed even once.
#   bash scripts/stress-tests.sh [ROUNDS] [JOBS]
set -uo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
jobs=${2:-$(nproc)}
source=$PWD
first="/tmp/worklark stress/clone"
second="$HOME/worklark-stress-clone"
log=$(mktemp -d /tmp/worklark-stress-log.XXXXXX)

bash scripts/setup.sh
for clone in "$first" "$second"; do
    rm -rf "$clone"
    mkdir -p "$(dirname "$clone")"
    git clone -q "$source" "$clone"
    (cd "$clone" && cmake --preset asan >/dev/null)
    cmake --build "$clone/build-asan" --parallel "$(nproc)" >"$log/build.log" 2>&1 || { tail -n 30 "$log/build.log"; exit 1; }
done

failed=0
passed=0
for round in $(seq "$rounds"); do
    (cd "$first" && ctest --preset asan --parallel "$jobs" >"$log/sanitize-$round.log" 2>&1) &
    sanitizer=$!
    (cd "$first" && ctest --preset checked --parallel "$jobs" >"$log/first-$round.log" 2>&1) &
    one=$!
    (cd "$second" && ctest --preset checked --parallel "$jobs" >"$log/second-$round.log" 2>&1) &
    two=$!
    wait "$one" "$two" "$sanitizer"
    for run in first second sanitize; do
        file="$log/$run-$round.log"
        line=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$file" | tail -n 1)
        echo "round $round, $run: ${line:-no result (see $file)}"
        grep -E '^\s+[0-9]+ - .* \((Failed|Timeout|SEGFAULT|Subprocess aborted|Exception)' "$file" || true
        if [[ $line =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
            failed=$((failed + BASH_REMATCH[1]))
            passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
        else
            failed=$((failed + 1))
        fi
    done
done
echo "logs: $log"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

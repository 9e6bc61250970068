#!/usr/bin/env bash
# Builds the model libraries' tests, the fuzz targets and the exerciser (the whole program,
# every control of it clicked on a private desktop) with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs them: any finding fails.
# What runs is what carries the ctest label "asan" (the "asan" presets of CMakePresets.json).
# phases_tests has no such label: it runs the whole built program, which is no model library.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset asan >/dev/null
# Each test program is built under its own name; the exerciser's brings worklark (with its
# driver) and worklark-service.
mapfile -t targets < <(ctest --preset asan --show-only | sed -nE 's/^ *Test +#[0-9]+: (.+)$/\1/p')
if [ ${#targets[@]} -eq 0 ]; then
    echo "No test carries the label asan" >&2
    exit 1
fi
cmake --build --preset asan --parallel "$(nproc)" --target "${targets[@]}"
ctest --preset asan --parallel "$(nproc)"

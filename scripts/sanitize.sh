#!/usr/bin/env bash
# Builds the model libraries' tests, the fuzz targets and the exerciser (the whole program,
# every control of it clicked on a private desktop) with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs them: any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# phases_tests is left out: it runs the whole built program, which is no model library.
model_tests=(platform_tests datastore_tests watchers_tests tracking_tests program_tests summaries_tests weblinks_tests)
fuzz_targets=(datafile_fuzz widgetfile_fuzz urlrouter_fuzz journal_fuzz nativemessages_fuzz propertylist_fuzz)
# Builds worklark (with its driver) and worklark-service too.
program_tests=(exerciser_tests)

# -O1 with line tables only: about 40 % less compile time than -O2 -g, and stack traces still name lines.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DWORKLARK_SANITIZE=ON \
      -DWORKLARK_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$(nproc)" --target "${model_tests[@]}" "${fuzz_targets[@]}" "${program_tests[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Quoted: the clone's folder may have a space in its name.
export LSAN_OPTIONS="suppressions='$PWD/tests/fuzz/leaks.supp':print_suppressions=0"
regex="^($(IFS='|'; echo "${model_tests[*]}|${fuzz_targets[*]}|${program_tests[*]}"))\$"
cd build-asan
ctest --output-on-failure --parallel "$(nproc)" --timeout 900 -R "$regex"

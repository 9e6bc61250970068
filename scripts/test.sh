#!/usr/bin/env bash
# Builds Worklark and runs every test; then runs the service's tests once more on a
# PostgreSQL server that it starts in a temporary folder and stops again, and the
# model tests and fuzz targets under the sanitizers (scripts/sanitize.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
bash ../scripts/with-postgres.sh ctest --output-on-failure --timeout 600 -R '^(service|accounts|syncing)_tests$'
cd ..
bash scripts/sanitize.sh

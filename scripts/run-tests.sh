#!/usr/bin/env bash
# Builds and runs every test: unit and offscreen window tests and the real window under
# Xvfb; then a short bounded run of each fuzz harness; then the same suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset debug
cmake --build --preset debug
ctest --preset debug

./scripts/fuzz-smoke.sh

# Last, so that the run closes on the sanitized suite's summary.
cmake --preset asan
cmake --build --preset asan
ctest --preset asan

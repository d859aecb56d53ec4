#!/usr/bin/env bash
# Builds and runs every test: unit and offscreen window tests and the real window under
# Xvfb; then the same suite built with AddressSanitizer and UndefinedBehaviorSanitizer;
# then a short bounded run of each fuzz harness.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset debug
cmake --build --preset debug
ctest --preset debug

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

./scripts/fuzz-smoke.sh

#!/usr/bin/env bash
# Builds and runs every test: unit and offscreen window tests, the real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset debug
cmake --build --preset debug
ctest --preset debug

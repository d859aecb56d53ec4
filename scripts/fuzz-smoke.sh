#!/usr/bin/env bash
# Builds the libFuzzer harnesses and runs each for a short, bounded time over its seed
# corpus and every input that once broke it. New inputs go to a temporary folder, never
# into the repository; an input that breaks a harness is kept in fuzz/regressions/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=20
timeout=5
max_runs=5000000

cmake --preset fuzz
cmake --build --preset fuzz

work=$(mktemp -d /tmp/furrowbook-fuzz-smoke.XXXXXX)
trap 'rm -rf "$work"' EXIT

for harness in $(ls fuzz/corpus); do
    [ -x "build/fuzz/fuzz/fuzz_$harness" ] || { echo "fuzz: $harness is not built here"; continue; }
    mkdir -p "$work/$harness" "fuzz/regressions/$harness"
    log=$work/$harness.log
    # The words of a harness's format, where it has a list of them, reach its deeper cases.
    dict=()
    [ -f "fuzz/$harness.dict" ] && dict=(-dict="fuzz/$harness.dict")
    # An input that takes seconds is a hang of the window or the agenda: a fault too.
    if ! "build/fuzz/fuzz/fuzz_$harness" -max_total_time=$seconds -runs=$max_runs \
        -timeout=$timeout "${dict[@]}" \
        -artifact_prefix="fuzz/regressions/$harness/" -print_final_stats=1 \
        "$work/$harness" "fuzz/corpus/$harness" "fuzz/regressions/$harness" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz: $harness broke; the input is kept in fuzz/regressions/$harness/" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz: $harness ran $runs inputs without a fault"
done

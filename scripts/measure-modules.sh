#!/usr/bin/env bash
# Measures what a start of furrow costs against calcurse's, and what the first sync and the
# first print wait for their module:
# - the shared libraries `furrow agenda --days 1` loads (the executable, the dynamic loader
#   and the kernel's vDSO not counted), as the dynamic loader lists them;
# - processor time (user + system) of `furrow --version` and `furrow agenda --days 1` on an
#   empty program folder against `calcurse --version` and `calcurse -d 1` on an empty one,
#   in one hyperfine run each, interleaved pairs;
# - milliseconds to load the sync and the print module the first time, and once loaded.
#
# Needs the benchmark build: cmake --preset bench && cmake --build --preset bench
# Usage: scripts/measure-modules.sh [runs] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS=${1:-200}
BUILD=${2:-build/bench}
FURROW=$BUILD/bin/furrow
LOADER=$BUILD/benchmarks/module_load
MODULES=("$BUILD/bin/furrowbook-companion.so" "$BUILD/bin/furrowbook-notify.so"
    "$BUILD/bin/furrowbook-events.so" "$BUILD/bin/furrowbook-sync.so"
    "$BUILD/bin/furrowbook-print.so")
for file in "$FURROW" "$LOADER" "${MODULES[@]}"; do
    [ -e "$file" ] || { echo "missing $file: build the bench preset first" >&2; exit 1; }
done
for tool in hyperfine calcurse python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done

WORK=$(mktemp -d /tmp/furrowbook-modules.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
# A program folder of its own: the executables and modules, no reminders, a fresh home.
mkdir -p "$WORK/program" "$WORK/home" "$WORK/calcurse"
cp "$FURROW" "${MODULES[@]}" "$WORK/program/"
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$WORK/program"

libraries() {
    LD_DEBUG=files "$@" 2>&1 >/dev/null | awk '/generating link map/ {sub("file=", "", $2); print $2}'
}
echo "libraries loaded by furrow agenda --days 1: $(libraries ./furrow agenda --days 1 --folder "$WORK/program" | wc -l)"
echo "  $(libraries ./furrow agenda --days 1 --folder "$WORK/program" | tr '\n' ' ')"
echo "libraries loaded by calcurse -d 1: $(libraries calcurse -D "$WORK/calcurse" -d 1 | wc -l)"

# Processor time per run from hyperfine's JSON: the mean of user + system, in milliseconds.
cpu_pair() {
    local name=$1 ours=$2 theirs=$3
    hyperfine -N --warmup 10 --runs "$RUNS" --export-json "$WORK/$name.json" \
        "$ours" "$theirs" >/dev/null 2>&1
    python3 - "$WORK/$name.json" "$name" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
cpu = [(r["user"] + r["system"]) * 1000 for r in results]
print(f"{sys.argv[2]}: furrow {cpu[0]:.2f} ms, calcurse {cpu[1]:.2f} ms processor time: "
      f"{cpu[0] / cpu[1]:.2f}x (target within 2x)")
PY
}
cpu_pair "--version" "./furrow --version" "calcurse --version"
cpu_pair "agenda --days 1" "./furrow agenda --days 1 --folder $WORK/program" "calcurse -D $WORK/calcurse -d 1"

# The module's first load, in fresh processes; the median of the runs.
for _ in $(seq 15); do "$OLDPWD/$LOADER" "$WORK/program"; done | python3 -c '
import statistics, sys
runs = {}
for line in sys.stdin:
    name, first, again = line.split()
    runs.setdefault(name, []).append((float(first), float(again)))
for name, times in runs.items():
    first = statistics.median(t[0] for t in times)
    again = statistics.median(t[1] for t in times)
    print(f"first {name}: its module loads in {first:.1f} ms; loaded, {again:.3f} ms "
          f"(target: the first less than 150 ms longer than the next)")
'

#!/usr/bin/env bash
# Measures `furrow notify` at rest against a bare Qt program holding a session-bus connection
# (bench/bare_bus.cpp), both started side by side on a private session bus with a real
# notification server. Over the quiet part of a minute (from 2 s after its start to 2 s
# before its end) it counts each program's CPU time (user + system, clock ticks) and its
# context switches (every thread's, voluntary and not: a process that sleeps on a timer has
# none); at the end it reads their peak memory (VmHWM). furrow has a program folder with
# reminders of today, so it has posted its start-up list and read its day file every minute
# before it is measured. Prints the medians of several runs.
#
# Needs the bench build: cmake --preset bench && cmake --build --preset bench
# Usage: scripts/measure-notify.sh [runs] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS=${1:-3}
BUILD=${2:-build/bench}
FURROW=$(realpath "$BUILD/bin/furrow" 2>/dev/null || true)
BARE=$(realpath "$BUILD/benchmarks/bare_bus" 2>/dev/null || true)
for exe in "$FURROW" "$BARE"; do
    [ -x "$exe" ] || { echo "missing $BUILD/bin/furrow or $BUILD/benchmarks/bare_bus: build the bench preset first" >&2; exit 1; }
done
for tool in dbus-run-session dunst dunstctl Xvfb xdpyinfo python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done

# Everything runs on a bus of its own.
if [ -z "${FURROWBOOK_PRIVATE_BUS:-}" ]; then
    FURROWBOOK_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$RUNS" "$BUILD"
fi

source scripts/window_session.bash
begin_session notify
PIDS=()
SESSION_CLEANUPS+=('for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done')

export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME" "$WORK/program/12"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Today's day file: a reminder without a time and one at 23:59 (yearly, year 2009).
record() {
    printf '%-160s' "$1"
    printf '\0\0\0\0\xd9\x07\xff\xff%b' "$2"
    printf '%-5s' "$3"
}
mkdir -p "$WORK/program/$(date +%-m)"
{
    record "Mum's birthday" '\0\0' ""
    record "Late call" '\xff\xff' "23:59"
} >"$WORK/program/$(date +%-m)/$(date +%-d).rmd"

start_xvfb
dunst >/dev/null 2>&1 &
PIDS+=($!)
sleep 1

# Ticks and context switches of every thread of a process: "ticks switches".
usage() {
    local pid=$1 ticks switches=0 task
    ticks=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    for task in /proc/"$pid"/task/*; do
        switches=$((switches + $(awk '/ctxt_switches/ {s += $2} END {print s}' "$task/status")))
    done
    echo "$ticks $switches"
}

: >"$WORK/results"
for run in $(seq "$RUNS"); do
    "$FURROW" notify --folder "$WORK/program" >"$WORK/furrow.log" 2>&1 &
    furrow=$!
    "$BARE" >"$WORK/bare.log" 2>&1 &
    bare=$!
    PIDS+=("$furrow" "$bare")
    # Through one whole minute first, so that furrow's minute check has run at least once.
    sleep $((62 - $(date +%-S)))
    sleep $((62 - $(date +%-S)))
    read -r furrow_ticks furrow_switches < <(usage "$furrow")
    read -r bare_ticks bare_switches < <(usage "$bare")
    sleep $((58 - $(date +%-S)))
    read -r furrow_ticks2 furrow_switches2 < <(usage "$furrow")
    read -r bare_ticks2 bare_switches2 < <(usage "$bare")
    furrow_kb=$(awk '/^VmHWM/ {print $2}' "/proc/$furrow/status")
    bare_kb=$(awk '/^VmHWM/ {print $2}' "/proc/$bare/status")
    kill "$furrow" "$bare"
    wait "$furrow" "$bare" 2>/dev/null || true
    [ -s "$WORK/furrow.log" ] && sed 's/^/furrow: /' "$WORK/furrow.log" >&2
    echo "$((furrow_ticks2 - furrow_ticks)) $((furrow_switches2 - furrow_switches)) $furrow_kb" \
        "$((bare_ticks2 - bare_ticks)) $((bare_switches2 - bare_switches)) $bare_kb" >>"$WORK/results"
    echo "run $run: $(tail -n 1 "$WORK/results")" >&2
done

# Each run's start-up list, as the server received it.
shown=0
for kind in displayed history waiting; do shown=$((shown + $(dunstctl count "$kind"))); done
[ "$shown" = "$RUNS" ] || fail "dunst received $shown notices from $RUNS runs of furrow"

python3 - "$WORK/results" "$RUNS" <<'PY'
import statistics, sys
rows = [[int(x) for x in line.split()] for line in open(sys.argv[1])]
m = [statistics.median(r[i] for r in rows) for i in range(6)]
print(f"medians of {sys.argv[2]} runs, side by side on a private session bus with dunst")
print(f"{'measure':48} {'furrow':>9} {'bare':>9} {'ratio':>7} {'target':>7}")
print(f"{'CPU over 56 idle seconds (clock ticks)':48} {m[0]:9.0f} {m[3]:9.0f} {'':>7} {'0':>7} "
      f"{'met' if m[0] == 0 else 'MISSED'}")
print(f"{'context switches over 56 idle seconds':48} {m[1]:9.0f} {m[4]:9.0f} {'':>7} {'0':>7} "
      f"{'met' if m[1] == 0 else 'MISSED'}")
ratio = m[2] / m[5]
print(f"{'peak memory (VmHWM, MiB)':48} {m[2] / 1024:9.1f} {m[5] / 1024:9.1f} {ratio:6.2f}x "
      f"{1.2:6.2f}x {'met' if ratio <= 1.2 else 'MISSED'}")
PY

#!/usr/bin/env bash
# Measures the program's start in a real X window (Xvfb) against a bare Qt window holding a
# month calendar: the time from launch to the first paint of the main window, the time
# until the window is visible, and the peak memory of each. Prints the medians of several
# runs, each program started in a fresh, empty program folder and home folder.
#
# Needs the benchmark build: cmake --preset bench && cmake --build --preset bench
# Usage: scripts/measure-startup.sh [runs] [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS=${1:-7}
BUILD=${2:-build/bench}
PROGRAM=$BUILD/bin/furrowbook
PROGRAM_PROBE=$BUILD/benchmarks/furrowbook_first_paint
BARE=$BUILD/benchmarks/bare_window
BARE_PROBE=$BUILD/benchmarks/bare_window_first_paint
for exe in "$PROGRAM" "$PROGRAM_PROBE" "$BARE" "$BARE_PROBE"; do
    [ -x "$exe" ] || { echo "missing $exe: build the bench preset first" >&2; exit 1; }
done
for tool in Xvfb xdotool xdpyinfo dbus-launch /usr/bin/time python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done

source scripts/window_session.bash
begin_session startup

# A fresh program folder holding a copy of the executable, and a fresh home folder.
fresh_folders() {
    local exe=$1 run=$2
    RUN_DIR=$WORK/$run
    mkdir -p "$RUN_DIR/program" "$RUN_DIR/home"
    cp "$exe" "$RUN_DIR/program/furrowbook"
}

# Launch to first paint: the copy with the watch prints the wall-clock time of its first
# paint and ends; /usr/bin/time -v reports the peak memory. Prints "milliseconds kilobytes".
first_paint_run() {
    local exe=$1 run=$2 start paint kb
    fresh_folders "$exe" "$run"
    start=$EPOCHREALTIME
    (cd "$RUN_DIR/program" && HOME=$RUN_DIR/home exec timeout 30 /usr/bin/time -v \
        -o "$RUN_DIR/time.txt" ./furrowbook) >"$RUN_DIR/out.txt" 2>"$RUN_DIR/err.txt"
    paint=$(awk '/^first-paint/ {print $2}' "$RUN_DIR/out.txt")
    kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$RUN_DIR/time.txt")
    [ -n "$paint" ] || { echo "no first paint from $exe" >&2; cat "$RUN_DIR/err.txt" >&2; exit 1; }
    python3 -c "print(round(($paint - ${start/,/.}) * 1000, 1), $kb)"
}

# The unchanged executables: launch until a window with this caption is visible, polling
# with xdotool; then the peak memory so far (VmHWM) once it has had a moment to paint.
# Prints "milliseconds kilobytes".
visible_run() {
    local exe=$1 run=$2 caption=$3 start seen kb
    fresh_folders "$exe" "$run"
    start=$EPOCHREALTIME
    (cd "$RUN_DIR/program" && HOME=$RUN_DIR/home exec ./furrowbook) >/dev/null 2>&1 &
    RUN_PID=$!
    seen=""
    for _ in $(seq 3000); do
        if xdotool search --onlyvisible --name "^${caption}\$" >/dev/null 2>&1; then
            seen=$EPOCHREALTIME
            break
        fi
        kill -0 "$RUN_PID" 2>/dev/null || break
    done
    [ -n "$seen" ] || { echo "no visible window from $exe" >&2; exit 1; }
    sleep 0.5
    kb=$(awk '/^VmHWM/ {print $2}' "/proc/$RUN_PID/status")
    kill "$RUN_PID"
    wait "$RUN_PID" 2>/dev/null || true
    RUN_PID=""
    python3 -c "print(round((${seen/,/.} - ${start/,/.}) * 1000, 1), $kb)"
}

# A session bus, as a desktop has: without one, the first Qt program on the display would
# start one of its own on the way, and whichever ran first would pay for it.
start_desktop

# One untimed start of each fills the disk cache and the font cache.
first_paint_run "$PROGRAM_PROBE" warm-program >/dev/null
first_paint_run "$BARE_PROBE" warm-bare >/dev/null

: >"$WORK/results"
for i in $(seq "$RUNS"); do
    # Alternate which goes first, so that a busy machine weighs on both alike.
    if [ $((i % 2)) -eq 1 ]; then order="program bare"; else order="bare program"; fi
    for who in $order; do
        if [ "$who" = program ]; then
            echo "paint program $(first_paint_run "$PROGRAM_PROBE" "p$i")" >>"$WORK/results"
            echo "visible program $(visible_run "$PROGRAM" "v$i" "Furrowbook from the Tilthwise")" \
                >>"$WORK/results"
        else
            echo "paint bare $(first_paint_run "$BARE_PROBE" "bp$i")" >>"$WORK/results"
            echo "visible bare $(visible_run "$BARE" "bv$i" "Bare calendar")" >>"$WORK/results"
        fi
    done
done

python3 - "$WORK/results" "$RUNS" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
def median(kind, who, column):
    return statistics.median(float(r[2 + column]) for r in rows if r[0] == kind and r[1] == who)
print(f"medians of {sys.argv[2]} runs each, fresh program and home folders, Xvfb")
print(f"{'measure':44} {'program':>10} {'bare':>10} {'ratio':>7} {'target':>7}")
for kind, label in (("paint", "launch to first paint (ms)"), ("visible", "launch to window visible (ms)")):
    p, b = median(kind, "program", 0), median(kind, "bare", 0)
    print(f"{label:44} {p:10.1f} {b:10.1f} {p / b:6.2f}x {1.3:6.2f}x {'met' if p / b <= 1.3 else 'MISSED'}")
for kind, label in (("paint", "peak memory to first paint (MiB)"), ("visible", "peak memory, shown and idle (MiB)")):
    p, b = median(kind, "program", 1) / 1024, median(kind, "bare", 1) / 1024
    print(f"{label:44} {p:10.1f} {b:10.1f} {p / b:6.2f}x {1.2:6.2f}x {'met' if p / b <= 1.2 else 'MISSED'}")
PY

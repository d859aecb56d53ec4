#!/usr/bin/env bash
# Compares the starts of two builds of the window, A and B, launched in turns in a real X
# window (Xvfb) with a session bus, each start in fresh program and home folders: the time
# from launch until the window is mapped and the processor time the program spent until
# then (which a busy machine sways far less than the wall-clock time), the peak memory
# (VmHWM) a second after, the processor time of all its threads over some idle seconds, and
# the shared objects mapped.
# Prints medians and the ratios of B to A.
#
# Usage: scripts/measure-windows.sh A B [runs] [idle seconds] [reminders]
# A and B are furrowbook executables. With `reminders` (any word), each program folder
# first gets a few reminders of today and a weekly series, written with the furrow beside A
# (or the one FURROW names). NAME_A and NAME_B head the columns of A and B; with TARGET, a
# ratio B/A that no measure but the shared objects may pass, each says met or MISSED. With
# IMPORT_B=FILE in the environment, each program folder of B first gets FILE imported by that
# furrow (untimed): the same executable as A and B compares a window on a big calendar with
# one on an empty folder.
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -ge 2 ] || { echo "usage: $0 A B [runs] [idle seconds] [reminders]" >&2; exit 2; }
EXE_A=$(realpath "$1")
EXE_B=$(realpath "$2")
RUNS=${3:-9}
IDLE=${4:-5}
REMINDERS=${5:-}
CAPTION="Furrowbook from the Tilthwise"

for tool in Xvfb xdotool xdpyinfo dbus-launch python3; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
for exe in "$EXE_A" "$EXE_B"; do
    [ -x "$exe" ] || { echo "missing $exe" >&2; exit 1; }
done
IMPORT_B=${IMPORT_B:+$(realpath "$IMPORT_B")}
if [ -n "$REMINDERS" ] || [ -n "$IMPORT_B" ]; then
    FURROW=${FURROW:-$(dirname "$EXE_A")/furrow}
    [ -x "$FURROW" ] || { echo "missing $FURROW, which writes the reminders" >&2; exit 1; }
fi

source scripts/window_session.bash
begin_session windows

# Processor time of all the threads of a process so far, in nanoseconds.
cpu_ns() {
    local total=0 ns
    for stat in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$stat" 2>/dev/null || continue
        total=$((total + ns))
    done
    echo "$total"
}

# A program folder as a user's: reminders of today, one yearly, a weekly series.
fill_folder() { # program home
    local today add
    today=$(date +%F)
    for add in "--time 09:30 Dentist" "--time 18:00 Choir" "--yearly Birthday" \
        "--every week --on MO,TH Gym"; do
        # shellcheck disable=SC2086
        HOME=$2 "$FURROW" --folder "$1" add "$today" $add >/dev/null || fail "furrow add failed"
    done
}

# One start of a copy of `exe` in fresh folders: prints "milliseconds-to-mapped kilobytes
# idle-nanoseconds libraries nanoseconds-to-mapped".
one_run() {
    local exe=$1 start seen kb before after libs launch dir=$WORK/$2
    mkdir -p "$dir/program" "$dir/home"
    cp "$exe" "$dir/program/furrowbook"
    # The modules beside the executable, as an installed program folder holds them.
    cp "$(dirname "$exe")"/*.so "$dir/program/" 2>/dev/null || true
    [ -z "$REMINDERS" ] || fill_folder "$dir/program" "$dir/home"
    if [ -n "$IMPORT_B" ] && [[ $2 == b* || $2 == warm-b ]]; then
        HOME=$dir/home "$FURROW" --folder "$dir/program" import "$IMPORT_B" >/dev/null ||
            fail "furrow import failed"
    fi
    start=$EPOCHREALTIME
    (cd "$dir/program" && HOME=$dir/home exec ./furrowbook) >/dev/null 2>&1 &
    RUN_PID=$!
    seen=""
    for _ in $(seq 3000); do
        if xdotool search --onlyvisible --name "^${CAPTION}\$" >/dev/null 2>&1; then
            seen=$EPOCHREALTIME
            launch=$(cpu_ns "$RUN_PID")
            break
        fi
        kill -0 "$RUN_PID" 2>/dev/null || break
    done
    [ -n "$seen" ] || fail "no window from $exe"
    # Settled: the first paint and whatever runs right after it are over.
    sleep 1
    kb=$(awk '/^VmHWM/ {print $2}' "/proc/$RUN_PID/status")
    libs=$(awk '$6 ~ /\.so/ {print $6}' "/proc/$RUN_PID/maps" | sort -u | wc -l)
    before=$(cpu_ns "$RUN_PID")
    sleep "$IDLE"
    after=$(cpu_ns "$RUN_PID")
    kill "$RUN_PID"
    wait "$RUN_PID" 2>/dev/null || true
    RUN_PID=""
    python3 -c "print(round((${seen/,/.} - ${start/,/.}) * 1000, 1), $kb, $((after - before)), $libs, $launch)"
}

start_desktop

# One untimed start of each fills the disk cache and the font cache.
one_run "$EXE_A" warm-a >/dev/null
one_run "$EXE_B" warm-b >/dev/null

: >"$WORK/results"
for i in $(seq "$RUNS"); do
    # Alternate which goes first, so that a busy machine weighs on both alike.
    if [ $((i % 2)) -eq 1 ]; then order="a b"; else order="b a"; fi
    for who in $order; do
        if [ "$who" = a ]; then exe=$EXE_A; else exe=$EXE_B; fi
        echo "$who $(one_run "$exe" "$who$i")" >>"$WORK/results"
    done
done

# Every start's figures, for a machine whose load makes the medians doubtful.
[ -z "${SHOW_RUNS:-}" ] || sort "$WORK/results" >&2

python3 - "$WORK/results" "$RUNS" "$IDLE" "${NAME_A:-A}" "${NAME_B:-B}" "${TARGET:-}" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
target = float(sys.argv[6]) if sys.argv[6] else None
def median(who, column):
    return statistics.median(float(r[1 + column]) for r in rows if r[0] == who)
print(f"medians of {sys.argv[2]} alternated starts each, fresh folders, Xvfb")
print(f"{'measure':42} {sys.argv[4]:>10} {sys.argv[5]:>10} {'B/A':>7}" +
      (f" {'target':>7}" if target is not None else ""))
measures = (
    ("launch to window mapped (ms)", 0, 1),
    ("processor time to window mapped (ms)", 4, 1e-6),
    ("peak memory, shown (MiB)", 1, 1 / 1024),
    (f"processor time over {sys.argv[3]} idle s (ms)", 2, 1e-6),
    ("shared objects mapped (Qt plugins too)", 3, 1),
)
for label, column, scale in measures:
    a, b = median("a", column) * scale, median("b", column) * scale
    ratio = b / a if a else float("inf") if b else 1.0
    line = f"{label:42} {a:10.2f} {b:10.2f} {ratio:6.3f}x"
    if target is not None and column != 3:
        line += f" {target:6.2f}x {'met' if ratio <= target else 'MISSED'}"
    print(line)
PY

#!/usr/bin/env bash
# Compares the window's start and rest with the build before sync and printing (commit
# d6d257d): both built in release, launched in turns in a real X window (Xvfb) with a
# session bus, each start in fresh program and home folders. Reports, as medians and as
# ratios of this tree's window to the older one: launch until the window is mapped, peak
# memory (VmHWM) once shown, processor time of all threads over some idle seconds after
# start, and the shared libraries mapped.
#
# Usage: scripts/measure-against-d6d257d.sh [runs] [idle seconds]
# Builds this tree's release preset in build/release, and the older commit in a temporary
# worktree that is removed again at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS=${1:-9}
IDLE=${2:-10}
BASE_COMMIT=d6d257d
CAPTION="Furrowbook from the Tilthwise"

for tool in Xvfb xdotool xdpyinfo dbus-launch python3 git cmake ninja; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done

source scripts/window_session.bash
begin_session against
BASE_TREE=$WORK/base-tree
SESSION_CLEANUPS+=('[ ! -d "$BASE_TREE" ] || git worktree remove --force "$BASE_TREE" >/dev/null 2>&1')

# Release builds of the window, two compiler jobs at most. ccache (when there) is told the
# tree's root, so that the temporary tree's objects can come from an earlier run's.
build_release() {
    local tree=$1 launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    (cd "$tree" && CCACHE_BASEDIR=$tree cmake --preset release "${launcher[@]}" >/dev/null &&
        CCACHE_BASEDIR=$tree cmake --build build/release -j2 --target furrowbook >/dev/null) ||
        fail "the release build in $tree failed"
}

echo "building this tree and $BASE_COMMIT in release ..." >&2
git worktree add --detach "$BASE_TREE" "$BASE_COMMIT" >/dev/null 2>&1 ||
    fail "git worktree add of $BASE_COMMIT failed"
build_release "$PWD"
build_release "$BASE_TREE"
NEW=$PWD/build/release/bin/furrowbook
OLD=$BASE_TREE/build/release/bin/furrowbook
for exe in "$NEW" "$OLD"; do
    [ -x "$exe" ] || fail "missing $exe after the build"
done

# Processor time of all the threads of a process so far, in nanoseconds.
cpu_ns() {
    local total=0 ns
    for stat in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$stat" 2>/dev/null || continue
        total=$((total + ns))
    done
    echo "$total"
}

# One start of a copy of `exe` in fresh folders: prints "milliseconds-to-mapped kilobytes
# idle-nanoseconds libraries".
one_run() {
    local exe=$1 run=$2 start seen kb before after libs dir=$WORK/$2
    mkdir -p "$dir/program" "$dir/home"
    cp "$exe" "$dir/program/furrowbook"
    start=$EPOCHREALTIME
    (cd "$dir/program" && HOME=$dir/home exec ./furrowbook) >/dev/null 2>&1 &
    RUN_PID=$!
    seen=""
    for _ in $(seq 3000); do
        if xdotool search --onlyvisible --name "^${CAPTION}\$" >/dev/null 2>&1; then
            seen=$EPOCHREALTIME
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
    python3 -c "print(round((${seen/,/.} - ${start/,/.}) * 1000, 1), $kb, $((after - before)), $libs)"
}

start_desktop

# One untimed start of each fills the disk cache and the font cache.
one_run "$NEW" warm-new >/dev/null
one_run "$OLD" warm-old >/dev/null

: >"$WORK/results"
for i in $(seq "$RUNS"); do
    # Alternate which goes first, so that a busy machine weighs on both alike.
    if [ $((i % 2)) -eq 1 ]; then order="new old"; else order="old new"; fi
    for who in $order; do
        if [ "$who" = new ]; then exe=$NEW; else exe=$OLD; fi
        echo "$who $(one_run "$exe" "$who$i")" >>"$WORK/results"
    done
done

python3 - "$WORK/results" "$RUNS" "$IDLE" "$BASE_COMMIT" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
def median(who, column):
    return statistics.median(float(r[1 + column]) for r in rows if r[0] == who)
print(f"medians of {sys.argv[2]} alternated starts each, fresh folders, Xvfb, release builds")
print(f"{'measure':40} {'this tree':>10} {sys.argv[4]:>10} {'ratio':>7} {'target':>7}")
measures = (
    ("launch to window mapped (ms)", 0, 1),
    ("peak memory, shown (MiB)", 1, 1 / 1024),
    (f"processor time over {sys.argv[3]} idle s (ms)", 2, 1e-6),
)
for label, column, scale in measures:
    n, o = median("new", column) * scale, median("old", column) * scale
    ratio = n / o if o else float("inf") if n else 1.0
    print(f"{label:40} {n:10.2f} {o:10.2f} {ratio:6.2f}x {1.0:6.2f}x {'met' if ratio <= 1.0 else 'MISSED'}")
n, o = median("new", 3), median("old", 3)
print(f"{'shared objects mapped (Qt plugins too)':40} {n:10.0f} {o:10.0f} {n / o:6.2f}x")
PY

#!/usr/bin/env bash
# Writes src/app/start_functions.txt: the functions of the executable that a start of the
# window runs, which the link gathers in one place (src/app/start_layout.ld.in). Each start
# runs under callgrind on Xvfb with a session bus until the window has been shown a few
# seconds: a first start in empty folders, a start in the folders it left, and a start on
# a folder holding reminders of today and a repeating one. Run it again after changing
# what a start does; a list that lags behind the code only costs memory.
#
# Usage: scripts/list-start-functions.sh
# Builds the programs optimised in build/start-functions, without the start layout: valgrind
# names only the functions that lie in .text.
set -euo pipefail
cd "$(dirname "$0")/.."

CAPTION="Furrowbook from the Tilthwise"
for tool in valgrind Xvfb xdotool xdpyinfo dbus-launch python3 nm cmake ninja; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh bench)" >&2; exit 1; }
done

source scripts/window_session.bash
begin_session start-functions

cmake -S . -B build/start-functions -G Ninja -DCMAKE_BUILD_TYPE=Release -DFURROWBOOK_TESTS=OFF \
    -DFURROWBOOK_START_LAYOUT=OFF >/dev/null
cmake --build build/start-functions -j2 >/dev/null || fail "the optimised build failed"
BIN=$PWD/build/start-functions/bin

# One start of the window in program folder $1 with home folder $2, profiled into $3.
profile_start() {
    local program=$1 home=$2 out=$3
    cp "$BIN/furrowbook" "$program/furrowbook"
    (cd "$program" && HOME=$home exec valgrind --tool=callgrind --demangle=no \
        --dump-instr=no --callgrind-out-file="$out" ./furrowbook) >/dev/null 2>&1 &
    RUN_PID=$!
    local shown=""
    for _ in $(seq 600); do
        if xdotool search --onlyvisible --name "^${CAPTION}\$" >/dev/null 2>&1; then
            shown=yes
            break
        fi
        kill -0 "$RUN_PID" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$shown" ] || fail "no window under callgrind"
    # The clock's ticks and the watches set up after the first paint belong to a start too.
    sleep 4
    kill "$RUN_PID"
    wait "$RUN_PID" 2>/dev/null || true
    RUN_PID=""
    [ -s "$out" ] || fail "callgrind wrote no profile"
}

start_desktop

mkdir -p "$WORK/empty/program" "$WORK/empty/home" "$WORK/full/program" "$WORK/full/home"
profile_start "$WORK/empty/program" "$WORK/empty/home" "$WORK/first.out"
profile_start "$WORK/empty/program" "$WORK/empty/home" "$WORK/again.out"
cp "$BIN/furrowbook" "$WORK/full/program/furrowbook"
today=$(date +%F)
for add in "--time 09:30 Dentist" "--yearly Birthday" "--every week Gym"; do
    # shellcheck disable=SC2086
    HOME=$WORK/full/home "$BIN/furrow" --folder "$WORK/full/program" add "$today" $add \
        >/dev/null || fail "furrow add failed"
done
profile_start "$WORK/full/program" "$WORK/full/home" "$WORK/full.out"

nm "$BIN/furrowbook" >"$WORK/symbols"
/usr/bin/python3 - "$WORK/symbols" src/app/start_functions.txt "$WORK"/*.out <<'PY'
import re, sys
symbols_path, out_path, profiles = sys.argv[1], sys.argv[2], sys.argv[3:]

# Functions callgrind saw running in the executable (names are given once, then by number),
# with the number of starts that ran each.
ran = {}
for path in profiles:
    seen, objects, names, current = set(), {}, {}, None
    for line in open(path, errors="replace"):
        m = re.match(r"^(c?ob)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if m:
            if m.group(3):
                objects[m.group(2)] = m.group(3)
            if m.group(1) == "ob":
                current = objects[m.group(2)]
            continue
        m = re.match(r"^(c?fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if m:
            if m.group(3):
                names[m.group(2)] = m.group(3)
            if m.group(1) == "fn" and current and current.endswith("/furrowbook"):
                seen.add(names[m.group(2)])
    for name in seen:
        ran[name] = ran.get(name, 0) + 1

# A constructor or destructor is one function under two names (C1/C2, D1/D2), and its
# section is named after only one of them: list every name at the address of one that ran.
by_address, address_of = {}, {}
for line in open(symbols_path):
    parts = line.split()
    if len(parts) == 3 and parts[1] in "tTwW":
        by_address.setdefault(parts[0], []).append(parts[2])
        address_of[parts[2]] = parts[0]
starts_of = {}
for name, starts in ran.items():
    for alias in by_address.get(address_of.get(name), []):
        starts_of[alias] = max(starts_of.get(alias, 0), starts)

# What every start runs comes last, next to .init and the PLT, so that a start on empty
# folders touches as few blocks as it can; what only some starts run lies before it.
listed = sorted(starts_of, key=lambda name: (starts_of[name], name))
with open(out_path, "w") as out:
    out.write("# The functions a start of the window runs, those that fewer starts run first\n")
    out.write("# (scripts/list-start-functions.sh).\n")
    out.write("".join(name + "\n" for name in listed))
print(f"{len(listed)} functions listed in {out_path}")
PY

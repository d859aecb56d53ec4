#!/usr/bin/env bash
# The README's furrow commands run as written, in a copy of the program folder of `make run`
# (build/release/bin under a scratch folder), and the quick start's agenda prints what the
# README says it prints.
set -uo pipefail
furrow=$(realpath "$1")
readme=$(realpath "$2")
bin=$(dirname "$furrow")
work=$(mktemp -d /tmp/furrowbook-readme.XXXXXX)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home TZ=UTC LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
mkdir -p "$HOME/Downloads" "$work/build/release/bin"
cp "$bin/furrow" "$bin/furrowbook" "$work/build/release/bin/"
cp "$bin"/*.so "$work/build/release/bin/" 2>/dev/null
export PATH=$work/build/release/bin:$PATH
cat >"$HOME/Downloads/team.ics" <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Example//Team//EN
BEGIN:VEVENT
UID:team-1@example.org
DTSTAMP:20270101T000000Z
DTSTART:20270305T100000
SUMMARY:Team meeting
END:VEVENT
END:VCALENDAR
ICS
cd "$work" || exit 1

# The commands: the lines of the README's indented blocks that run furrow, less the ones
# that wait (notify), reach a network (sync), start the window (open) or are a synopsis.
mapfile -t commands < <(/usr/bin/python3 - "$readme" <<'PY'
import re, sys
for line in open(sys.argv[1], encoding="utf-8"):
    if not line.startswith("    "):
        continue
    command = line.strip()
    if not re.match(r"^(\S+=\S+ )*(\./)?(build/release/bin/)?furrow |^tar ", command):
        continue
    if re.search(r"\[-|FILE|DAY MONTH|--help \||notify|furrow sync|furrow open", command):
        continue
    print(command)
PY
)
[ "${#commands[@]}" -ge 8 ] || { echo "found only ${#commands[@]} commands in $readme"; exit 1; }

status=0
for command in "${commands[@]}"; do
    if ! bash -c "$command" >"$work/out" 2>"$work/err"; then
        printf 'failed: %s\n%s\n' "$command" "$(cat "$work/err")"
        status=1
    fi
    # The quick start shows what its agenda prints: the block after the command's own.
    if [[ $command == "build/release/bin/furrow agenda "* ]]; then
        expected=$(/usr/bin/python3 - "$readme" "$command" <<'PY'
import sys
lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
at = next(i for i, line in enumerate(lines) if line.strip() == sys.argv[2])
block, started = [], False
for line in lines[at + 1:]:
    if line.startswith("    "):
        started = True
        block.append(line[4:])
    elif started:
        break
print("\n".join(block))
PY
)
        if [ "$(cat "$work/out")" != "$expected" ]; then
            printf 'agenda printed:\n%s\nthe README shows:\n%s\n' "$(cat "$work/out")" "$expected"
            status=1
        fi
    fi
done
[ -s "$HOME/furrowbook-backup.tar.gz" ] || { echo "the backup's archive is missing"; status=1; }
echo "ran ${#commands[@]} commands of the README"
exit $status

#!/usr/bin/env bash
# Measures `furrow sync` against a local Radicale, side by side with vdirsyncer syncing the same
# reminders (our export, one .ics file per event) to a second, identical collection of the same
# server: the first upload of COUNT reminders, and an idle run with nothing changed on either
# side. The idle run's baseline is the server's answer to one sync-collection (curl) plus
# reading the 366 day files. Prints seconds and ratios.
#
# Needs the bench build (cmake --preset bench && cmake --build --preset bench --target furrow)
# Usage: scripts/measure-sync.sh [COUNT (2000)] [furrow (build/bench/bin/furrow)] [idle runs (5)]
set -euo pipefail
cd "$(dirname "$0")/.."
COUNT=${1:-2000}
FURROW_EXE=$(realpath "${2:-build/bench/bin/furrow}")
RUNS=${3:-5}
[ -x "$FURROW_EXE" ] || { echo "missing $FURROW_EXE: build it first" >&2; exit 1; }
for tool in radicale vdirsyncer hyperfine curl; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done

# The sync checks' servers, phone and trap.
source tests/caldav/servers.sh "$FURROW_EXE"
start_radicale
ours=$url
url=${ours%calendar/}vdir/
make_calendar
theirs=$url
url=$ours

folder=$work/folder
"$python" "$here/local.py" new "$folder"
"$python" "$here/local.py" many "$folder" "$COUNT"
"$furrow" export --folder "$folder" "$work/all.ics" >/dev/null
mkdir -p "$work/vdir" "$work/vstatus"
"$python" - "$work/all.ics" "$work/vdir" <<'SPLIT'
import sys, icalendar
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], "rb").read())
for event in calendar.walk("VEVENT"):
    one = icalendar.Calendar()
    one.add("prodid", calendar["PRODID"]); one.add("version", "2.0")
    one.add_component(event)
    open(f"{sys.argv[2]}/{event['UID']}.ics", "wb").write(one.to_ical())
SPLIT
cat >"$work/vdirsyncer.conf" <<CONF
[general]
status_path = "$work/vstatus/"
[pair bench]
a = "bench_files"
b = "bench_server"
collections = null
conflict_resolution = "a wins"
[storage bench_files]
type = "filesystem"
path = "$work/vdir/"
fileext = ".ics"
[storage bench_server]
type = "caldav"
url = "$theirs"
username = "$user"
password.fetch = ["command", "cat", "$work/password"]
CONF
export VDIRSYNCER_CONFIG=$work/vdirsyncer.conf
vdirsyncer discover bench >/dev/null 2>&1 || true

seconds() { # COMMAND...: wall-clock seconds of one run
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l | xargs printf '%.2f'
}
furrow_sync() {
    "$furrow" sync --folder "$folder" --url "$ours" --user "$user" --password-command "$password_command"
}
echo "First upload of $COUNT reminders ($(ls "$work/vdir" | wc -l) files for vdirsyncer):"
ours_first=$(seconds furrow_sync)
theirs_first=$(seconds vdirsyncer sync bench)
echo "  furrow sync  ${ours_first} s"
echo "  vdirsyncer   ${theirs_first} s"
echo "  ratio        $(echo "$ours_first / $theirs_first" | bc -l | xargs printf '%.2f')"
[ "$(server_count)" = "$COUNT" ] || echo "  (the server holds $(server_count) of our events)"

# The baseline of an idle run: one sync-collection from the latest token, and the day files.
token=$(curl -sS -X PROPFIND -H 'Depth: 0' -H 'Content-Type: application/xml' \
    -u "$user:$(cat "$work/password")" \
    --data '<propfind xmlns="DAV:"><prop><sync-token/></prop></propfind>' "$ours" |
    grep -o 'http://radicale.org/ns/sync/[0-9a-f]*' | head -1)
cat >"$work/baseline.sh" <<BASELINE
curl -sS -o /dev/null -X REPORT -H 'Depth: 0' -H 'Content-Type: application/xml' \
    -u "$user:\$(cat "$work/password")" --data '<sync-collection xmlns="DAV:"><sync-token>$token</sync-token><sync-level>1</sync-level><prop><getetag/></prop></sync-collection>' "$ours"
cat "$folder"/*/*.rmd >/dev/null
BASELINE
cat >"$work/idle.sh" <<IDLE
"$furrow" sync --folder "$folder" --url "$ours" --user "$user" --password-command "$password_command"
IDLE
echo "Idle run ($RUNS runs each, medians):"
hyperfine -N --runs "$RUNS" --warmup 1 --export-json "$work/idle.json" \
    -n "baseline: sync-collection + 366 day files" "bash $work/baseline.sh" \
    -n "furrow sync" "bash $work/idle.sh" \
    -n "vdirsyncer sync" "vdirsyncer sync bench" >/dev/null 2>&1
"$python" - "$work/idle.json" <<'MEDIANS'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
base = results[0]["median"]
for r in results:
    print(f"  {r['command']:<44} {r['median']:.3f} s  ({r['median'] / base:.2f}x the baseline)")
MEDIANS

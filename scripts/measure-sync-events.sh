#!/usr/bin/env bash
# Measures a first download with `furrow sync` from a local Radicale holding a phone's
# calendar (bench/phone_calendar.py: COUNT events, SERIES of them weekly or monthly series,
# two in three with their own VTIMEZONE), against
# vdirsyncer's first sync of the same collection into an empty folder. Paired rounds in
# alternating order, each side starting from nothing; prints seconds and the median ratio.
#
# Usage: scripts/measure-sync-events.sh [COUNT (2000)] [SERIES (300)] [furrow (build/bench/bin/furrow)] [rounds (3)]
set -euo pipefail
cd "$(dirname "$0")/.."
COUNT=${1:-2000}
SERIES=${2:-300}
FURROW_EXE=$(realpath "${3:-build/bench/bin/furrow}")
ROUNDS=${4:-3}
[ -x "$FURROW_EXE" ] || { echo "missing $FURROW_EXE: build it first" >&2; exit 1; }
for tool in radicale vdirsyncer curl; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done

source tests/caldav/servers.sh "$FURROW_EXE"
start_radicale
# The events straight into the collection's folder, as a PUT of each would leave them
# (2,000 PUTs would take Radicale over a minute).
collection=$(find "$work" -type d -path '*collections/collection-root/alice/calendar' | head -1)
"$python" bench/phone_calendar.py --vdir "$collection" --count "$COUNT" --series "$SERIES"
[ "$(server_count)" = "$COUNT" ] || { echo "the server holds $(server_count) events, not $COUNT" >&2; exit 1; }
# Radicale reads and caches every item at its first full answer, and builds its sync-token
# history at the first sync-collection (about 25 s here for 2,000 items; a phone that syncs
# has had it built long before): both paid once here, so that they do not fall on whichever
# side goes first.
curl -sS -o /dev/null -X REPORT -H 'Depth: 1' -H 'Content-Type: application/xml' \
    -u "$user:$(cat "$work/password")" --data '<sync-collection xmlns="DAV:"><sync-token/><sync-level>1</sync-level><prop><getetag/></prop></sync-collection>' "$url"
curl -sS -o /dev/null -X REPORT -H 'Depth: 1' -H 'Content-Type: application/xml' \
    -u "$user:$(cat "$work/password")" --data '<C:calendar-query xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"><prop><getetag/><C:calendar-data/></prop><C:filter><C:comp-filter name="VCALENDAR"/></C:filter></C:calendar-query>' "$url"

seconds() { # COMMAND...: "wall processor" seconds of one run (processor: the client's user
    # and system time, without the server's)
    /usr/bin/time -f '%e %U %S' -o "$work/time" "$@" >/dev/null 2>&1
    awk '{printf "%.2f %.2f", $1, $2 + $3}' "$work/time"
}
ours() {
    rm -rf "$work/folder"
    "$python" "$here/local.py" new "$work/folder"
    ours_s=$(seconds "$furrow" sync --folder "$work/folder" --url "$url" --user "$user" \
        --password-command "$password_command")
}
theirs() {
    rm -rf "$work/vdir" "$work/vstatus"
    mkdir -p "$work/vdir" "$work/vstatus"
    cat >"$work/vdirsyncer.conf" <<CONF
[general]
status_path = "$work/vstatus/"
[pair bench]
a = "bench_server"
b = "bench_files"
collections = null
[storage bench_files]
type = "filesystem"
path = "$work/vdir/"
fileext = ".ics"
[storage bench_server]
type = "caldav"
url = "$url"
username = "$user"
password.fetch = ["command", "cat", "$work/password"]
CONF
    export VDIRSYNCER_CONFIG=$work/vdirsyncer.conf
    vdirsyncer discover bench >/dev/null 2>&1 </dev/null || true
    theirs_s=$(seconds vdirsyncer sync bench)
}
echo "First download of $COUNT events, $SERIES of them series ($ROUNDS paired rounds):"
ratios=()
cpu_ratios=()
for round in $(seq 1 "$ROUNDS"); do
    if [ $((round % 2)) = 1 ]; then ours; theirs; else theirs; ours; fi
    read -r ours_wall ours_cpu <<<"$ours_s"
    read -r theirs_wall theirs_cpu <<<"$theirs_s"
    ratio=$(echo "$ours_wall / $theirs_wall" | bc -l | xargs printf '%.2f')
    cpu_ratio=$(echo "$ours_cpu / $theirs_cpu" | bc -l | xargs printf '%.2f')
    ratios+=("$ratio")
    cpu_ratios+=("$cpu_ratio")
    echo "  round $round: furrow sync ${ours_wall} s (processor ${ours_cpu} s)," \
        "vdirsyncer ${theirs_wall} s (processor ${theirs_cpu} s), ratio $ratio (processor $cpu_ratio)"
done
echo "  here: $(find "$work/folder/events" -name '*.ics' | wc -l) files in events/, vdirsyncer: $(ls "$work/vdir" | wc -l) files"
middle=$(( (ROUNDS + 1) / 2 ))
echo "  median ratio $(printf '%s\n' "${ratios[@]}" | sort -n | sed -n "${middle}p")," \
    "processor $(printf '%s\n' "${cpu_ratios[@]}" | sort -n | sed -n "${middle}p")"

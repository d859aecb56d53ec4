#!/usr/bin/env bash
# khal reads the events folder as a calendar of its own: for the same range it lists the
# same occurrences as `furrow agenda --from`, series written by `furrow add` and files from
# elsewhere (time zones, skipped and changed dates, extra dates, days-long events) alike.
set -euo pipefail
source "$(dirname "$0")/../khal.bash"
furrow=$1
work=$(mktemp -d /tmp/furrowbook-khal-events.XXXXXX)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home TZ=Europe/Berlin
mkdir -p "$HOME" "$work/folder/events"
status=0

khal_conf "$work/khal.conf" events "$work/folder/events" Europe/Berlin

add() { "$furrow" add --folder "$work/folder" "$@"; }
add 2027-03-02 --time 09:30 --every week --on TU,TH --until 2027-04-15 Gym
add 2027-03-26 --every month --on -1FR Rent
add 2027-03-01 --time 7:05 --every day --interval 3 --count 8 Pill
add 2027-03-05 --every week --interval 2 "Bins, blue"
add 2027-01-31 --time 20:00 --every month --count 4 "Month end"

crlf() { sed 's/$/\r/' >"$1"; }
crlf "$work/folder/events/choir@example.org.ics" <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//test//EN
BEGIN:VEVENT
UID:choir@example.org
DTSTAMP:20270101T000000Z
DTSTART;TZID=America/New_York:20270301T120000
DTEND;TZID=America/New_York:20270301T130000
RRULE:FREQ=WEEKLY;COUNT=6
EXDATE;TZID=America/New_York:20270315T120000
RDATE;TZID=America/New_York:20270304T080000
SUMMARY:Call New York
END:VEVENT
BEGIN:VEVENT
UID:choir@example.org
DTSTAMP:20270101T000000Z
RECURRENCE-ID;TZID=America/New_York:20270322T120000
DTSTART;TZID=America/New_York:20270323T100000
DTEND;TZID=America/New_York:20270323T110000
SUMMARY:Call New York, moved
END:VEVENT
END:VCALENDAR
ICS
crlf "$work/folder/events/trip@example.org.ics" <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//test//EN
BEGIN:VEVENT
UID:trip@example.org
DTSTAMP:20270101T000000Z
DTSTART;VALUE=DATE:20270310
DTEND;VALUE=DATE:20270313
SUMMARY:Trip
END:VEVENT
END:VCALENDAR
ICS
crlf "$work/folder/events/mothers-day@example.org.ics" <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//test//EN
BEGIN:VEVENT
UID:mothers-day@example.org
DTSTAMP:20270101T000000Z
DTSTART;VALUE=DATE:20260510
DTEND;VALUE=DATE:20260511
RRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=2SU
SUMMARY:Mother's day
END:VEVENT
END:VCALENDAR
ICS
crlf "$work/folder/events/last-workday@example.org.ics" <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//test//EN
BEGIN:VEVENT
UID:last-workday@example.org
DTSTAMP:20270101T000000Z
DTSTART:20270129T170000Z
RRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1;UNTIL=20270601T000000Z
SUMMARY:Report
END:VEVENT
END:VCALENDAR
ICS

# "DATE TIME TEXT" per occurrence, sorted within the whole range.
ours=$("$furrow" agenda --folder "$work/folder" --from 2027-03-01 --days 75 |
    sed -E 's/^([0-9-]+)  (.....)  (.*)$/\1 \2 \3/; s/ +/ /g' | sort)
theirs=$(khal -c "$work/khal.conf" list --day-format 'DAY {date}' \
    --format '{start-time} {title}' 2027-03-01 75d |
    awk '/^DAY / { day = $2; next } { print day " " $0 }' | sed -E 's/ +/ /g' | sort)
if [ "$ours" != "$theirs" ]; then
    echo "furrow agenda and khal list differ (< furrow, > khal):"
    diff <(echo "$ours") <(echo "$theirs") || true
    status=1
fi
[ "$(echo "$ours" | wc -l)" -ge 40 ] || { echo "too few occurrences: $ours"; status=1; }
exit $status

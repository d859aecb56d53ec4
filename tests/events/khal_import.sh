#!/usr/bin/env bash
# A calendar as a phone exports it (weekly meetings with skipped and moved dates, titles in
# Cyrillic, Polish and Chinese, a to-do, a cancelled event) imports with nothing left out
# but the to-do and the cancellation, and `furrow agenda --from` then lists what khal lists
# after importing the same file.
set -euo pipefail
source "$(dirname "$0")/../khal.bash"
furrow=$1
here=$(dirname "$0")
source "$here/../need.bash"
need khal
work=$(mktemp -d /tmp/furrowbook-khal-import.XXXXXX)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home TZ=Europe/Warsaw
mkdir -p "$HOME" "$work/folder" "$work/khal"
for m in $(seq 1 12); do mkdir -p "$work/folder/$m"; done
status=0

khal_conf "$work/khal.conf" phone "$work/khal" Europe/Warsaw

sed 's/$/\r/' >"$work/phone.ics" <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//phone//calendar//EN
CALSCALE:GREGORIAN
BEGIN:VTIMEZONE
TZID:Europe/Warsaw
BEGIN:DAYLIGHT
TZOFFSETFROM:+0100
TZOFFSETTO:+0200
TZNAME:CEST
DTSTART:19700329T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU
END:DAYLIGHT
BEGIN:STANDARD
TZOFFSETFROM:+0200
TZOFFSETTO:+0100
TZNAME:CET
DTSTART:19701025T030000
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU
END:STANDARD
END:VTIMEZONE
BEGIN:VEVENT
UID:planerka@phone
DTSTAMP:20270101T000000Z
DTSTART;TZID=Europe/Warsaw:20270301T093000
DTEND;TZID=Europe/Warsaw:20270301T100000
RRULE:FREQ=WEEKLY;BYDAY=MO,TH;UNTIL=20270430T220000Z
EXDATE;TZID=Europe/Warsaw:20270311T093000
EXDATE;TZID=Europe/Warsaw:20270405T093000
SUMMARY:Планёрка
END:VEVENT
BEGIN:VEVENT
UID:planerka@phone
DTSTAMP:20270101T000000Z
RECURRENCE-ID;TZID=Europe/Warsaw:20270318T093000
DTSTART;TZID=Europe/Warsaw:20270319T140000
DTEND;TZID=Europe/Warsaw:20270319T143000
SUMMARY:Планёрка (перенесена)
END:VEVENT
BEGIN:VEVENT
UID:zespol@phone
DTSTAMP:20270101T000000Z
DTSTART:20270303T080000Z
DTEND:20270303T090000Z
RRULE:FREQ=WEEKLY;INTERVAL=2;COUNT=4
SUMMARY:Spotkanie zespołu — żółć
END:VEVENT
BEGIN:VEVENT
UID:zespol@phone
DTSTAMP:20270101T000000Z
RECURRENCE-ID:20270331T080000Z
DTSTART:20270401T120000Z
DTEND:20270401T130000Z
SUMMARY:Spotkanie zespołu — przeniesione
END:VEVENT
BEGIN:VEVENT
UID:chinese@phone
DTSTAMP:20270101T000000Z
DTSTART;VALUE=DATE:20270308
DTEND;VALUE=DATE:20270309
SUMMARY:妇女节
END:VEVENT
BEGIN:VEVENT
UID:trip@phone
DTSTAMP:20270101T000000Z
DTSTART;VALUE=DATE:20270322
DTEND;VALUE=DATE:20270325
SUMMARY:Trip to Kraków
END:VEVENT
BEGIN:VEVENT
UID:dentist@phone
DTSTAMP:20270101T000000Z
DTSTART;TZID=Europe/Warsaw:20270310T161500
DTEND;TZID=Europe/Warsaw:20270310T170000
SUMMARY:Dentist
END:VEVENT
BEGIN:VEVENT
UID:monthly@phone
DTSTAMP:20270101T000000Z
DTSTART;VALUE=DATE:20270315
RRULE:FREQ=MONTHLY;COUNT=3
SUMMARY:Rent
END:VEVENT
BEGIN:VTODO
UID:tax@phone
DTSTAMP:20270101T000000Z
SUMMARY:Tax return
END:VTODO
BEGIN:VEVENT
UID:party@phone
DTSTAMP:20270101T000000Z
DTSTART;TZID=Europe/Warsaw:20270320T190000
STATUS:CANCELLED
SUMMARY:Party
END:VEVENT
END:VCALENDAR
ICS

report=$("$furrow" import --folder "$work/folder" "$work/phone.ics")
expected="Imported: 6 (6 of them into the events folder)
Already there: 0
Left out: 2
  Tax return: it is a to-do, not an event
  Party: cancelled"
if [ "$report" != "$expected" ]; then
    printf 'The import report differs.\nexpected:\n%s\nactual:\n%s\n' "$expected" "$report"
    status=1
fi

khal -c "$work/khal.conf" import --batch "$work/phone.ics"
# "DATE TIME TEXT" per occurrence, sorted; khal lists cancelled events, which stay out here.
ours=$("$furrow" agenda --folder "$work/folder" --from 2027-03-01 --days 75 |
    sed -E 's/^([0-9-]+)  (.....)  (.*)$/\1 \2 \3/; s/ +/ /g' | sort)
theirs=$(khal -c "$work/khal.conf" list --day-format 'DAY {date}' \
    --format '{cancelled}{start-time} {title}' 2027-03-01 75d |
    awk '/^DAY / { day = $2; next } /^CANCELLED / { next } { print day " " $0 }' |
    sed -E 's/ +/ /g' | sort)
if [ "$ours" != "$theirs" ]; then
    echo "furrow agenda and khal list differ (< furrow, > khal):"
    diff <(echo "$ours") <(echo "$theirs") || true
    status=1
fi
[ "$(echo "$ours" | wc -l)" -ge 20 ] || { echo "too few occurrences: $ours"; status=1; }

"$furrow" export --folder "$work/folder" "$work/back.ics" >/dev/null
# A second reader finds every imported event's own UID in our export.
uids=$(/usr/bin/python3 - "$work/back.ics" <<'PY'
import sys, icalendar
with open(sys.argv[1], "rb") as f:
    calendar = icalendar.Calendar.from_ical(f.read())
print(" ".join(sorted({str(e["UID"]) for e in calendar.walk("VEVENT")})))
PY
)
if [ "$uids" != "chinese@phone dentist@phone monthly@phone planerka@phone trip@phone zespol@phone" ]; then
    echo "the UIDs of our export differ: $uids"
    status=1
fi

# Our export goes back into the calendar the events came from: every event keeps its UID,
# the one-day dentist's too, so khal updates what it holds and adds nothing.
held=$(ls "$work/khal" | sort)
khal -c "$work/khal.conf" import --batch "$work/back.ics"
if [ "$(ls "$work/khal" | sort)" != "$held" ]; then
    echo "khal holds other events after importing our export:"
    diff <(echo "$held") <(ls "$work/khal" | sort) || true
    status=1
fi
exit $status

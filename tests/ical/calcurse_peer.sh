#!/usr/bin/env bash
# calcurse as a real peer: it imports our export of the fixture folder (whose empty texts
# stay out: an event without a summary crashed calcurse's import) and lists the expected
# appointments and events on chosen dates, and an export made after an edit imports too, as
# does one with events kept whole in the events folder;
# its own export of a small data set imports into an empty folder as the expected records.
set -euo pipefail
furrow=$1
here=$(dirname "$0")
source "$here/../need.bash"
need calcurse python:icalendar
work=$(mktemp -d /tmp/furrowbook-calcurse.XXXXXX)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home TZ=UTC
mkdir -p "$HOME" "$work/calcurse" "$work/theirs"
status=0

expect() { # what, expected, actual
    if [ "$2" != "$3" ]; then
        printf '%s differs.\nexpected:\n%s\nactual:\n%s\n' "$1" "$2" "$3"
        status=1
    fi
}

/usr/bin/python3 "$here/day_files.py" fixture "$work/folder"
"$furrow" export --folder "$work/folder" "$work/ours.ics"
expect "calcurse's import report" "Import process report: 0063 lines read
3 apps / 4 events / 0 todos / 0 skipped" "$(calcurse -D "$work/calcurse" -i "$work/ours.ics")"
listed=$(for date in 2010-09-14 2011-09-14 2012-02-29 2013-02-28 2011-03-05 2011-01-01; do
    calcurse -D "$work/calcurse" --input-datefmt 4 -Q --from "$date" --days 1
done)
expect "What calcurse lists of our export" "$(cat <<'LISTED'
09/14/10:
 * Rent
 - 07:05 -> 07:05
	Birthday
 - 10:30 -> 10:30
	Dentist
09/14/11:
 - 07:05 -> 07:05
	Birthday
02/29/12:
 * Leap day
 - 19:00 -> 19:00
	Leap dinner
03/05/11:
 * Café crème €5, œuvre
01/01/11:
 * 7.5:0 Invalid time
LISTED
)" "$listed"
# Timed reminders carry an alarm, which calcurse keeps as '!'.
expect "calcurse's alarms" "3" "$(grep -c '!' "$work/calcurse/apts" || true)"

# An edited reminder imports as well. calcurse keeps no UIDs, so a second import of a whole
# export adds every event again (khal_peer.sh shows a peer that updates by UID).
/usr/bin/python3 "$here/day_files.py" edit "$work/folder" 9 14 1 "Dentist, moved" "11:15"
"$furrow" export --folder "$work/folder" "$work/edited.ics" >/dev/null
mkdir -p "$work/edited"
calcurse -D "$work/edited" -i "$work/edited.ics" >/dev/null
expect "What calcurse lists of the edited export" "09/14/10:
 * Rent
 - 07:05 -> 07:05
	Birthday
 - 11:15 -> 11:15
	Dentist, moved" "$(calcurse -D "$work/edited" --input-datefmt 4 -Q --from 2010-09-14 --days 1)"

# Events kept whole (a weekly series, a title in Cyrillic) travel in the export too.
"$furrow" add --folder "$work/folder" 2010-09-15 --time 09:00 --every week --count 3 Standup \
    >/dev/null
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:ru@phone\r\nDTSTAMP:20100101T000000Z\r\nDTSTART;VALUE=DATE:20100916\r\nSUMMARY:Планёрка\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    >"$work/ru.ics"
"$furrow" import --folder "$work/folder" "$work/ru.ics" >/dev/null
"$furrow" export --folder "$work/folder" "$work/whole.ics" >/dev/null
mkdir -p "$work/whole"
calcurse -D "$work/whole" -i "$work/whole.ics" >/dev/null
expect "What calcurse lists of an export with events kept whole" "09/15/10:
 - 09:00 -> 09:00
	Standup

09/16/10:
 * Планёрка

09/22/10:
 - 09:00 -> 09:00
	Standup" "$(calcurse -D "$work/whole" --input-datefmt 4 -Q --from 2010-09-15 --days 8)"

# calcurse's own data: an appointment, a weekly one, a yearly event and a one-day event.
cat >"$work/theirs/apts" <<'APTS'
09/14/2010 @ 10:30 -> 09/14/2010 @ 11:00 |Dentist
09/15/2010 @ 09:00 -> 09/15/2010 @ 09:30 {1W} |Standup
09/14/1980 [1] {1Y} Birthday
03/05/2011 [1] Spring fair
APTS
touch "$work/theirs/todo"
calcurse -D "$work/theirs" --export=ical >"$work/theirs.ics"
mkdir -p "$work/empty"
for m in $(seq 1 12); do mkdir -p "$work/empty/$m"; done
# The dentist's appointment ends at 11:00, which no record holds: it is kept whole too.
expect "The counts of importing calcurse's export" "Imported: 4 (2 of them into the events folder)
Already there: 0
Left out: 0" "$("$furrow" import --folder "$work/empty" "$work/theirs.ics")"
expect "The records imported from calcurse" "3/5.rmd 2011 once Spring fair
9/14.rmd 1980 yearly Birthday" "$(/usr/bin/python3 "$here/day_files.py" show "$work/empty")"
expect "The appointment kept whole" "2010-09-14  10:30  Dentist" \
    "$("$furrow" agenda --folder "$work/empty" --from 2010-09-14 --days 1 | grep Dentist)"
expect "The weekly appointment kept whole" "2010-09-15  09:00  Standup
2010-09-22  09:00  Standup" "$("$furrow" agenda --folder "$work/empty" --from 2010-09-15 --days 8)"
exit $status

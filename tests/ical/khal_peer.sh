#!/usr/bin/env bash
# khal as a real peer: it imports our export of the fixture folder, whose empty texts stay
# out, and after an edit the new export updates that event in khal instead of adding one; a
# series of the events folder comes along as stored.
set -euo pipefail
source "$(dirname "$0")/../khal.bash"
furrow=$1
here=$(dirname "$0")
source "$here/../need.bash"
need khal
work=$(mktemp -d /tmp/furrowbook-khal.XXXXXX)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home TZ=UTC
mkdir -p "$HOME" "$work/calendar"
status=0

expect() { # what, expected, actual
    if [ "$2" != "$3" ]; then
        printf '%s differs.\nexpected:\n%s\nactual:\n%s\n' "$1" "$2" "$3"
        status=1
    fi
}

khal_conf "$work/khal.conf" furrowbook "$work/calendar" UTC
khal() { command khal -c "$work/khal.conf" "$@"; }
listed() {
    for date in 2010-09-14 2012-02-29 2011-03-05 2011-01-01; do
        khal list --format '{start-date} {start-time} {title}' "$date" 1d
    done
}

/usr/bin/python3 "$here/day_files.py" fixture "$work/folder"
"$furrow" export --folder "$work/folder" "$work/ours.ics" >/dev/null
khal import --batch "$work/ours.ics"
expect "What khal lists of our export" "$(cat <<'LISTED'
Tuesday, 2010-09-14
2010-09-14  Rent
2010-09-14 07:05 Birthday
2010-09-14 10:30 Dentist
Wednesday, 2012-02-29
2012-02-29  Leap day
2012-02-29 19:00 Leap dinner
Saturday, 2011-03-05
2011-03-05  Café crème €5, œuvre
Saturday, 2011-01-01
2011-01-01  7.5:0 Invalid time
LISTED
)" "$(listed)"

# The dentist moves, as Edit Reminder would move it; khal takes the new export as an update.
/usr/bin/python3 "$here/day_files.py" edit "$work/folder" 9 14 1 "Dentist, moved" "11:15"
"$furrow" export --folder "$work/folder" "$work/edited.ics" >/dev/null
khal import --batch "$work/edited.ics"
expect "What khal lists after the edited export" "Tuesday, 2010-09-14
2010-09-14  Rent
2010-09-14 07:05 Birthday
2010-09-14 11:15 Dentist, moved" "$(khal list --format '{start-date} {start-time} {title}' 2010-09-14 1d)"
expect "khal's events" "7" "$(ls "$work/calendar" | wc -l)"

# A series kept whole in the events folder, with a skipped date and a Polish title, travels
# in the export as stored and khal lists its dates.
"$furrow" add --folder "$work/folder" 2010-09-15 --time 09:00 --every week --count 3 \
    "Spotkanie zespołu" >/dev/null
series=$(ls "$work/folder/events"/*.ics)
sed -i 's/^RRULE:.*$/&\r\nEXDATE:20100922T090000/' "$series"
"$furrow" export --folder "$work/folder" "$work/whole.ics" >/dev/null
khal import --batch "$work/whole.ics"
expect "What khal lists of a series kept whole" "2010-09-15 09:00 Spotkanie zespołu
2010-09-29 09:00 Spotkanie zespołu" \
    "$(khal list --day-format '' --format '{start-date} {start-time} {title}' 2010-09-15 15d |
        grep Spotkanie)"
exit $status

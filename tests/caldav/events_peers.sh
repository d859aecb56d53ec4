#!/usr/bin/env bash
# Events kept whole against a real server, with the peers a user has beside this calendar: a
# phone (python3-caldav) adds a weekly meeting with a skipped and a moved date and titles in
# other scripts; after a sync `furrow agenda --from` lists what khal lists of the same
# collection synced into a folder by vdirsyncer; a time changed here leaves a Cyrillic title
# as the phone typed it.
# events_peers.sh FURROW SERVER
source "$(dirname "$0")/servers.sh"
source "$(dirname "$0")/../khal.bash"
need vdirsyncer khal
"start_$2"
export TZ=Europe/Warsaw
folder=$work/folder
"$python" "$here/local.py" new "$folder"

put() { # UID: the ICS on standard input, LF line ends, as one resource
    sed 's/$/\r/' >"$work/$1.ics"
    phone put "$1" "$work/$1.ics"
}

put planerka@phone <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//phone//EN
BEGIN:VEVENT
UID:planerka@phone
DTSTAMP:20270101T000000Z
DTSTART:20270301T093000
DTEND:20270301T100000
RRULE:FREQ=WEEKLY;BYDAY=MO,TH;COUNT=12
EXDATE:20270311T093000
SUMMARY:Планёрка
END:VEVENT
BEGIN:VEVENT
UID:planerka@phone
DTSTAMP:20270101T000000Z
RECURRENCE-ID:20270318T093000
DTSTART:20270319T140000
DTEND:20270319T143000
SUMMARY:Планёрка (перенесена)
END:VEVENT
END:VCALENDAR
ICS
put zespol@phone <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//phone//EN
BEGIN:VEVENT
UID:zespol@phone
DTSTAMP:20270101T000000Z
DTSTART:20270303T080000
DTEND:20270303T090000
RRULE:FREQ=WEEKLY;INTERVAL=2;COUNT=4
SUMMARY:Spotkanie zespołu — żółć
END:VEVENT
END:VCALENDAR
ICS
put vstrecha@phone <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//phone//EN
BEGIN:VEVENT
UID:vstrecha@phone
DTSTAMP:20270101T000000Z
DTSTART:20270310T161500
DTEND:20270310T170000
SUMMARY:Встреча с Анной
END:VEVENT
END:VCALENDAR
ICS
phone add dentist@phone Dentist 20270312T080000

sync_folder "$folder"
[ "$rc" = 0 ] || fail "sync ended with $rc: $out"
for f in planerka@phone zespol@phone vstrecha@phone; do
    [ -f "$folder/events/$f.ics" ] || fail "events/$f.ics missing: $(ls "$folder/events")"
done
# The sync leaves the folder's index current: the first agenda after it reads the index and
# has nothing to write back.
[ -f "$folder/events/.index" ] || fail "the sync left no events/.index"
index_before=$(stat -c '%i %Y %s' "$folder/events/.index")
agenda() { "$furrow" agenda --folder "$folder" --from 2027-03-01 --days 60; }
agenda >/dev/null
[ "$(stat -c '%i %Y %s' "$folder/events/.index")" = "$index_before" ] ||
    fail "the first agenda after the sync rewrote events/.index"
grep -q '^2027-03-19  14:00  Планёрка (перенесена)' <<<"$(agenda)" || fail "moved date missing: $(agenda)"
! grep -q '^2027-03-11' <<<"$(agenda)" || fail "the skipped date is listed: $(agenda)"
! grep -q '^2027-03-18' <<<"$(agenda)" || fail "the moved date's old day is listed: $(agenda)"

# vdirsyncer brings the same collection into a folder; khal lists it.
mkdir -p "$work/vdir" "$work/vstatus"
cat >"$work/vdirsyncer.conf" <<CONF
[general]
status_path = "$work/vstatus"
[pair phone]
a = "server"
b = "vdir"
collections = null
[storage server]
type = "caldav"
url = "$url"
username = "$user"
password.fetch = ["command", "cat", "$work/password"]
[storage vdir]
type = "filesystem"
path = "$work/vdir"
fileext = ".ics"
CONF
export VDIRSYNCER_CONFIG=$work/vdirsyncer.conf
vdirsyncer discover >/dev/null 2>&1 </dev/null || true
vdirsyncer sync >/dev/null 2>&1 || fail "vdirsyncer sync failed"
khal_conf "$work/khal.conf" phone "$work/vdir" Europe/Warsaw
compare() { # LEAST: occurrences at least
    local ours theirs
    ours=$(agenda | sed -E 's/^([0-9-]+)  (.....)  (.*)$/\1 \2 \3/; s/ +/ /g' | sort)
    theirs=$(XDG_DATA_HOME=$work/khaldata khal -c "$work/khal.conf" list --day-format 'DAY {date}' \
        --format '{start-time} {title}' 2027-03-01 60d |
        awk '/^DAY / { day = $2; next } { print day " " $0 }' | sed -E 's/ +/ /g' | sort)
    if [ "$ours" != "$theirs" ]; then
        fail "furrow agenda and khal list differ (< furrow, > khal): $(diff <(echo "$ours") <(echo "$theirs"))"
    fi
    [ "$(echo "$ours" | wc -l)" -ge "$1" ] || fail "too few occurrences: $ours"
}
compare 17

# The time of the Cyrillic event changed here, as the window's edit writes it: the phone
# gets the new time and its own title back.
sed -i 's/^DTSTART:20270310T161500/DTSTART:20270310T171500/; s/^DTEND:20270310T170000/DTEND:20270310T180000/' \
    "$folder/events/vstrecha@phone.ics"
sync_folder "$folder"
[ "$rc" = 0 ] || fail "sync ended with $rc: $out"
grep -qF 'vstrecha@phone|Встреча с Анной|20270310T171500|' <<<"$(phone list)" ||
    fail "the phone's title or the new time did not come back: $(phone list)"
cmp -s "$folder/events/vstrecha@phone.ics" "$work/vstrecha.ics" &&
    fail "the edit did not reach the file"
# The phone deletes the series: gone here; the next vdirsyncer run and khal agree again.
phone delete zespol@phone
sync_folder "$folder"
[ ! -f "$folder/events/zespol@phone.ics" ] || fail "a series the phone deleted is still here"
vdirsyncer sync >/dev/null 2>&1 || fail "vdirsyncer sync failed"
compare 13
exit $status

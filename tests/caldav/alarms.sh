#!/usr/bin/env bash
# Alarms through Radicale and back: an event of the events folder with every kind of VALARM
# (before the start, before the end, at a fixed time, repeated, dismissed, by e-mail) and a
# reminder given an alarm here reach the server with the same VALARM lines, and syncs leave
# the event's file byte for byte. After the phone renames the event on the server, the next
# sync brings the new title with the same VALARM lines, each in the order Radicale keeps (it
# writes every body anew, a component's properties sorted by name) and with CRLF line ends.
# The reminder's alarm rings 15 minutes before its time, which a day file's reminder cannot
# do, so it stays in the events folder and keeps its VALARM through a rename on the server and
# an edit here.
# alarms.sh FURROW
source "$(dirname "$0")/servers.sh"
start_radicale
folder=$work/folder
"$python" "$here/local.py" new "$folder"
mkdir -p "$folder/events"
sed 's/$/\r/' >"$folder/events/choir@phone.ics" <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//phone//EN
BEGIN:VEVENT
UID:choir@phone
DTSTAMP:20261101T000000Z
DTSTART:20261202T190000
DTEND:20261202T210000
RRULE:FREQ=WEEKLY
SUMMARY:Choir
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Choir soon
TRIGGER:-PT15M
END:VALARM
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Choir ends
TRIGGER;RELATED=END:-PT5M
END:VALARM
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Book the hall
TRIGGER;VALUE=DATE-TIME:20261201T120000Z
END:VALARM
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Leave now
TRIGGER:-PT30M
REPEAT:3
DURATION:PT5M
END:VALARM
BEGIN:VALARM
ACTION:DISPLAY
DESCRIPTION:Seen
TRIGGER:-P1D
ACKNOWLEDGED:20261201T190000Z
END:VALARM
BEGIN:VALARM
ACTION:EMAIL
DESCRIPTION:Choir tonight
SUMMARY:Choir
ATTENDEE:mailto:alice@example.org
TRIGGER:-PT2H
END:VALARM
END:VEVENT
END:VCALENDAR
ICS
"$furrow" --folder "$folder" add 2026-12-20 --time 9:30 --alarm 15m Dentist >/dev/null ||
    fail "furrow add --alarm failed"
dentist=$(cd "$folder/events" && ls | grep -v '^choir@phone\.ics$')
dentist_uid=$(sed -n 's/^UID:\(.*\)\r$/\1/p' "$folder/events/$dentist")

# Each VALARM of an iCalendar text on standard input, its lines (CRLF and all) in the order
# they stand, or sorted with --sorted; one VALARM a line.
valarms() {
    "$python" -c '
import re, sys
text = sys.stdin.buffer.read()
for block in re.findall(rb"BEGIN:VALARM\r\n.*?END:VALARM\r\n", text, re.S):
    lines = block.splitlines(True)
    print(repr(b"".join(sorted(lines) if sys.argv[1:] else lines)))
' "$@"
}
server_body() { # UID: the resource's bytes as Radicale serves them
    curl -sS -u "$user:$(cat "$work/password")" "$(phone href "$1")"
}
choir_alarms=$(valarms --sorted <"$folder/events/choir@phone.ics")
[ "$(wc -l <<<"$choir_alarms")" = 6 ] || fail "the fixture lost an alarm"
grep -q "TRIGGER:-PT15M" <<<"$(valarms <"$folder/events/$dentist")" ||
    fail "furrow add --alarm gave the reminder no VALARM: $(cat "$folder/events/$dentist")"
events_digest() { sha256sum "$folder/events/choir@phone.ics"; }
dentist_alarms=$(valarms --sorted <"$folder/events/$dentist")
before=$(events_digest)

for run in up idle; do
    sync_folder "$folder"
    [ "$rc" = 0 ] || fail "the sync ($run) ended with $rc: $out"
    [ "$(events_digest)" = "$before" ] || fail "the sync ($run) rewrote an event's file"
done
[ "$(valarms --sorted < <(server_body choir@phone))" = "$choir_alarms" ] ||
    fail "Radicale holds other VALARMs for Choir: $(server_body choir@phone)"
[ "$(valarms --sorted < <(server_body "$dentist_uid"))" = "$dentist_alarms" ] ||
    fail "Radicale holds other VALARMs for Dentist: $(server_body "$dentist_uid")"

# The phone renames the event, changing no other byte of what the server holds.
phone retitle choir@phone 'Choir (hall B)'
served=$(server_body choir@phone)
sync_folder "$folder"
[ "$rc" = 0 ] || fail "the sync down ended with $rc: $out"
grep -q '^SUMMARY:Choir (hall B)'$'\r''$' "$folder/events/choir@phone.ics" ||
    fail "the new title did not come down: $(od -c "$folder/events/choir@phone.ics" | head)"
[ "$(valarms <"$folder/events/choir@phone.ics")" = "$(valarms <<<"$served")" ] ||
    fail "the VALARMs came down other than the server holds them: $(cat "$folder/events/choir@phone.ics")"
[ "$(valarms --sorted <"$folder/events/choir@phone.ics")" = "$choir_alarms" ] ||
    fail "Choir's VALARMs changed on the way back: $(cat "$folder/events/choir@phone.ics")"
! grep -q $'[^\r]$' "$folder/events/choir@phone.ics" ||
    fail "the downloaded file has a line without CRLF"

phone retitle "$dentist_uid" 'Dentist (Dr Roe)'
sync_folder "$folder"
[ "$rc" = 0 ] || fail "the sync down of the reminder ended with $rc: $out"
[ -z "$(local_day_files "$folder")" ] ||
    fail "the reminder left the events folder for a day file: $(local_day_files "$folder")"
grep -q '^SUMMARY:Dentist (Dr Roe)'$'\r''$' "$folder/events/$dentist" ||
    fail "the reminder's new title did not come down: $(cat "$folder/events/$dentist")"
[ "$(valarms --sorted <"$folder/events/$dentist")" = "$dentist_alarms" ] ||
    fail "the reminder's VALARM changed on the way back: $(cat "$folder/events/$dentist")"
sed -i 's/^SUMMARY:Dentist (Dr Roe)\r$/SUMMARY:Dentist (Dr Roe)\\, bring the card\r/' \
    "$folder/events/$dentist"
sync_folder "$folder"
[ "$rc" = 0 ] || fail "the sync up of the reminder's edit ended with $rc: $out"
grep -qF "SUMMARY:Dentist (Dr Roe)\, bring the card" <<<"$(server_body "$dentist_uid")" ||
    fail "the reminder's edit did not reach the server: $(server_body "$dentist_uid")"
[ "$(valarms --sorted < <(server_body "$dentist_uid"))" = "$dentist_alarms" ] ||
    fail "the reminder's VALARM changed on the server: $(server_body "$dentist_uid")"
exit $status

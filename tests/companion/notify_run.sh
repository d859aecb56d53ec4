#!/usr/bin/env bash
# The real `furrow notify` on a fast fake clock against a notification server with actions: a
# table of events rings each alarm at its minute, as do a day file's reminder and one added
# with `furrow add --alarm`; a snoozed notice comes back after its delay, a dismissed alarm
# stays silent after a restart, and a two-hour sleep of the machine shows what fell due meanwhile
# once, grouped. Which minute each alarm rings at, and what it says, is AlarmsTest's; this
# check is about the executable: its clock, its timers, its memory and its signals.
# Arguments: furrow's executable, then fb_fake_notifications.
source "$(dirname "$0")/notify_bus.bash" "$1" "$2"

event() { # name, then the VEVENTs' lines, CRLF-ended in the file
    {
        printf 'BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//t//EN\n'
        printf '%s\n' "${@:2}"
        printf 'END:VCALENDAR\n'
    } | sed 's/$/\r/' >"$PROGRAM/events/$1.ics"
}
alarm() { # the TRIGGER line, then more lines
    printf '%s\n' BEGIN:VALARM ACTION:DISPLAY DESCRIPTION:x "$@" END:VALARM
}
# Monday 14 December 2026, UTC.
event anniversary BEGIN:VEVENT UID:anniversary DTSTART:20101214T090000 RRULE:FREQ=YEARLY \
    SUMMARY:Anniversary "$(alarm TRIGGER:PT0S)" END:VEVENT
event bins BEGIN:VEVENT UID:bins 'DTSTART;VALUE=DATE:20261215' SUMMARY:Bins \
    "$(alarm TRIGGER:-PT15H)" END:VEVENT
event dentist BEGIN:VEVENT UID:dentist DTSTART:20261214T091000 SUMMARY:Dentist \
    "$(alarm TRIGGER:-PT5M)" END:VEVENT
event meeting BEGIN:VEVENT UID:meeting DTSTART:20261214T080000 DTEND:20261214T091500 \
    SUMMARY:Meeting "$(alarm 'TRIGGER;RELATED=END:-PT3M')" END:VEVENT
event rent BEGIN:VEVENT UID:rent DTSTART:20261220T090000 'SUMMARY:Pay rent' \
    "$(alarm 'TRIGGER;VALUE=DATE-TIME:20261214T091500Z')" END:VEVENT
# Rings at 09:20 on other Mondays; this one is moved to 09:40.
event standup BEGIN:VEVENT UID:standup DTSTART:20261130T093000 'RRULE:FREQ=WEEKLY;BYDAY=MO' \
    SUMMARY:Stand-up "$(alarm TRIGGER:-PT10M)" END:VEVENT \
    BEGIN:VEVENT UID:standup RECURRENCE-ID:20261214T093000 DTSTART:20261214T094000 \
    SUMMARY:Stand-up "$(alarm TRIGGER:-PT10M)" END:VEVENT
event pills BEGIN:VEVENT UID:pills DTSTART:20261214T092500 SUMMARY:Pills \
    "$(alarm TRIGGER:-PT7M REPEAT:3 DURATION:PT5M)" END:VEVENT
furrow_add() { "$FURROW" --folder "$PROGRAM" add 2026-12-14 "$@" >/dev/null; }
furrow_add --time 9:03 Tea
furrow_add --time 10:00 Coffee
furrow_add --time 11:00 --alarm 30m Train
furrow_add --time 11:15 'Post office'

set_clock "2026-12-14 08:58:00"
start_notify
answer Reminder '09:05  Dentist (at 09:10)' Invoke snooze-5
answer Reminder '09:18  Pills (at 09:25)' Invoke dismiss
acknowledged() { grep -q '^ACKNOWLEDGED:20261214T0918..Z' "$PROGRAM/events/pills.ics"; }
wait_until 5 acknowledged || fail "the dismissal was not recorded on the alarm"
stop_notify
mark restart
set_clock "2026-12-14 09:21:00"
start_notify
# The pills' later rings (09:23, 09:28, 09:33) are past before the clock moves on.
wait_until 20 shown Reminder '09:30  Stand-up (at 09:40)' || fail "no stand-up at 09:30"
sleep 4
mark "clock 11:36"
set_clock "2026-12-14 11:36:00"
wait_until 10 shown 'Missed reminders' '10:00  Coffee\n10:30  Train (at 11:00)\n11:15  Post office' ||
    fail "the sleep's reminders were not shown"
sleep 2
stop_notify
check_shown <<'EOF'
09:00 Reminder|09:00  Anniversary
09:00 Reminder|09:00  Bins (15/12)
09:03 Reminder|09:03  Tea
09:05 Reminder|09:05  Dentist (at 09:10)
09:10 Reminder|09:05  Dentist (at 09:10)
09:12 Reminder|09:12  Meeting (at 08:00)
09:15 Reminder|09:15  Pay rent (20/12 at 09:00)
09:18 Reminder|09:18  Pills (at 09:25)
(restart)
09:30 Reminder|09:30  Stand-up (at 09:40)
(clock 11:36)
11:36 Missed reminders|10:00  Coffee\n10:30  Train (at 11:00)\n11:15  Post office
EOF
echo "furrow notify rang each alarm at its minute, the snoozed one again, the dismissed one no more after a restart, and the sleep's once"

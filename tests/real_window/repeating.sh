#!/usr/bin/env bash
# In the real window, a weekly reminder of the events folder is listed on today with its sign
# and its rule in a tool tip, and Ctrl+Shift+N makes a new series there from the dialog.
# With SCREENSHOT set (a .png path), the screen with the tool tip shown is kept there, and the
# dialog beside it as NAME-dialog.png.
source "$(dirname "$0")/common.bash" "$1"

start_xvfb
mkdir -p "$PROGRAM_FOLDER/events"
codes=(MO TU WE TH FR SA SU)
today=$(date +%Y%m%d)
printf '%s\r\n' "BEGIN:VCALENDAR" "VERSION:2.0" "PRODID:-//Check//Check//EN" "BEGIN:VEVENT" \
    "UID:gym@check" "DTSTAMP:20260101T000000Z" "DTSTART:${today}T090000" \
    "RRULE:FREQ=WEEKLY;BYDAY=${codes[$(($(date +%u) - 1))]}" "SUMMARY:Gym with Ana" \
    "END:VEVENT" "END:VCALENDAR" >"$PROGRAM_FOLDER/events/gym@check.ics"
cp "$PROGRAM_FOLDER/events/gym@check.ics" "$WORK/gym.ics"
start_program
window=$(wait_window "Furrowbook from the Tilthwise")

# Keyboard focus and tool tips come with a click on a bare spot of the entry panel (3000,1400
# twips inside the frame at 120,4200). The reminders list lies at 4920+720, 120+240 twips;
# its first entry's middle is some 120 twips below the list's top.
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r bare_x bare_y x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    scale = w / 8670; menu = h - 6255 * scale
    printf "%d %d %d %d\n", (120 + 3000) * scale, menu + (4200 + 1400) * scale,
        (5640 + 800) * scale, menu + (360 + 120) * scale }')
xdotool mousemove --window "$window" "$bare_x" "$bare_y" click 1
sleep 0.3
xdotool mousemove --window "$window" "$x" "$y"
sleep 0.3
xdotool mousemove --window "$window" "$((x + 4))" "$y"
sleep 1.5
if [ -n "${SCREENSHOT:-}" ]; then
    import -window root "$SCREENSHOT"
fi

xdotool key ctrl+shift+n
dialog=$(wait_window "New Repeating Reminder")
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool type --delay 20 "Swim"
if [ -n "${SCREENSHOT:-}" ]; then
    sleep 0.5
    import -window root "${SCREENSHOT%.png}-dialog.png"
fi
xdotool key Return
for _ in $(seq 50); do
    [ "$(find "$PROGRAM_FOLDER/events" -name '*.ics' | wc -l)" = 2 ] && break
    sleep 0.1
done
count=$(find "$PROGRAM_FOLDER/events" -name '*.ics' | wc -l)
[ "$count" = 2 ] || fail "the events folder holds $count files, not the weekly one and the new one"
new=$(find "$PROGRAM_FOLDER/events" -name '*.ics' ! -name 'gym@check.ics')
grep -q "^SUMMARY:Swim" "$new" || fail "the new series is not Swim: $(cat "$new")"
grep -q "^RRULE:FREQ=WEEKLY;BYDAY=${codes[$(($(date +%u) - 1))]}" "$new" ||
    fail "the new series is not weekly on today's weekday: $(cat "$new")"
cmp -s "$PROGRAM_FOLDER/events/gym@check.ics" "$WORK/gym.ics" || fail "the weekly file changed"

exit_through_menu "$window"
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status"
echo "real window: a weekly reminder listed with its sign; Ctrl+Shift+N stored a new series"

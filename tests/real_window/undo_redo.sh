#!/usr/bin/env bash
# In the real window, Ctrl+Z right after Set Reminder (the cursor still in the text box) takes
# the reminder back, and Ctrl+Shift+Z sets it again: the day file byte for byte, each time.
# Before that, Ctrl+Z with typed text in the box is the box's own undo and touches no file.
source "$(dirname "$0")/common.bash" "$1"

start_xvfb
start_program
window=$(wait_window "Furrowbook from the Tilthwise")

# The text box lies at 120+240, 4200+720 twips, 7935 x 375 in size (see enter_reminder.sh).
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    scale = w / 8670; menu = h - 6255 * scale
    printf "%d %d\n", (360 + 7935 / 2) * scale, menu + (4920 + 375 / 2) * scale }')
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 0.3

# The day file of the day shown: today's, or, past midnight since the start, the next one's.
month=$(date +%-m)
day=$(date +%-d)
file="$PROGRAM_FOLDER/$month/$day.rmd"
# Reads what the file holds now, or "none"; waits up to five seconds for `wanted`.
state() {
    if [ -f "$file" ]; then sha256sum <"$file" | cut -d' ' -f1; else echo none; fi
}
wait_state() {
    local wanted=$1 what=$2
    for _ in $(seq 50); do
        [ "$(state)" = "$wanted" ] && return 0
        sleep 0.1
    done
    fail "$what: the day file is $(state), not $wanted"
}

before=$(state)
xdotool type --delay 20 "Typo"
xdotool key ctrl+z
sleep 0.5
[ "$(state)" = "$before" ] || fail "Ctrl+Z over typed text changed the day file"

xdotool type --delay 20 "Dentist at nine"
xdotool key Return
for _ in $(seq 50); do
    [ "$(state)" != "$before" ] && break
    sleep 0.1
done
[ "$(state)" != "$before" ] || fail "Return stored nothing"
set_reminder=$(state)
stored=$(head -c 15 "$file")
[ "$stored" = "Dentist at nine" ] || fail "the record starts with '$stored'; the box's undo left text in it"

xdotool key ctrl+z
wait_state "$before" "after Ctrl+Z"
xdotool key ctrl+shift+z
wait_state "$set_reminder" "after Ctrl+Shift+Z"
xdotool key ctrl+z
wait_state "$before" "after a second Ctrl+Z"

exit_through_menu "$window"
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status"
echo "real window: Ctrl+Z and Ctrl+Shift+Z after Set Reminder take it back and set it again"

#!/usr/bin/env bash
# In the real window, a double click on the second of three entries, a new text and Return
# in the edit window rewrite that record in its place: its neighbours keep every byte.
source "$(dirname "$0")/common.bash" "$1"

NEW_TEXT="Dentist at ten"

# One 175-byte one-day reminder of this year: text, two reserved fields, year, flags, time.
record() {
    local text=$1 year
    year=$(date +%Y)
    printf '%-160s' "$text"
    printf '\x07\x00\x00\x00'
    printf "\\x$(printf %02x $((year & 255)))\\x$(printf %02x $((year >> 8)))"
    printf '\x00\x00\x00\x00     '
}

start_xvfb
month=$(date +%-m)
day=$(date +%-d)
mkdir -p "$PROGRAM_FOLDER/$month"
file="$PROGRAM_FOLDER/$month/$day.rmd"
{ record "Haircut"; record "Dentst"; record "Rent"; } >"$file"
cp "$file" "$WORK/before.rmd"
start_program
window=$(wait_window "Furrowbook from the Tilthwise")

# As in the entry check, the window's width gives the pixels per twip and the height left
# over is the menu bar's. The reminders list lies at 4920+720, 120+240 twips; an entry is
# about 240 twips high, so the second one's middle is some 360 twips below the list's top.
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    scale = w / 8670; menu = h - 6255 * scale
    printf "%d %d\n", (5640 + 1000) * scale, menu + (360 + 360) * scale }')
xdotool mousemove --window "$window" "$x" "$y" click --repeat 2 --delay 80 1
editor=$(wait_window "Edit Reminder")

# The edit window's text box is its first row, across the whole window, below the layout's
# margin: its middle lies some 20 pixels from the top at 96 DPI.
eval "$(xdotool getwindowgeometry --shell "$editor")"
x=$((WIDTH / 2)) y=20
xdotool mousemove --window "$editor" "$x" "$y" click 1
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "$NEW_TEXT"
xdotool key Return

for _ in $(seq 50); do
    [ "$(dd if="$file" bs=175 skip=1 count=1 2>/dev/null | head -c ${#NEW_TEXT})" = "$NEW_TEXT" ] &&
        break
    sleep 0.1
done
size=$(stat -c %s "$file")
[ "$size" = 525 ] || fail "day file holds $size bytes, not three 175-byte records"
stored=$(dd if="$file" bs=175 skip=1 count=1 2>/dev/null | head -c 160 | sed 's/ *$//')
[ "$stored" = "$NEW_TEXT" ] || fail "record 2 holds '$stored', not '$NEW_TEXT'"
cmp -s <(head -c 175 "$file") <(head -c 175 "$WORK/before.rmd") || fail "record 1 changed"
cmp -s <(tail -c 175 "$file") <(tail -c 175 "$WORK/before.rmd") || fail "record 3 changed"
cmp -s <(dd if="$file" bs=1 skip=335 count=15 2>/dev/null) \
    <(dd if="$WORK/before.rmd" bs=1 skip=335 count=15 2>/dev/null) ||
    fail "record 2 lost its reserved fields, year, flags or time"

exit_through_menu "$window"
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status"
echo "real window: double-clicked entry edited in place as record 2 of $month/$day.rmd"

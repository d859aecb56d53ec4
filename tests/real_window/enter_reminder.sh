#!/usr/bin/env bash
# In the real window, a click into the reminder text, a typed text and Return store one
# 175-byte record with that text in today's day file.
source "$(dirname "$0")/common.bash" "$1"

TEXT="Dentist at nine"

start_xvfb
start_program
window=$(wait_window "Furrowbook from the Tilthwise")
month=$(date +%-m)
day=$(date +%-d)

# The window holds the menu bar above a client area of 8670 x 6255 twips; its width gives
# the pixels per twip at whatever DPI the server reports, and the height left over is the
# menu bar's. The text box lies at 120+240, 4200+720 twips, 7935 x 375 in size.
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    scale = w / 8670; menu = h - 6255 * scale
    printf "%d %d\n", (360 + 7935 / 2) * scale, menu + (4920 + 375 / 2) * scale }')
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 0.3
xdotool type --delay 20 "$TEXT"
xdotool key Return

file="$PROGRAM_FOLDER/$month/$day.rmd"
for _ in $(seq 50); do
    [ -f "$file" ] && [ "$(stat -c %s "$file")" -ge 175 ] && break
    sleep 0.1
done
[ -f "$file" ] || fail "no day file $file after pressing Return"
size=$(stat -c %s "$file")
[ "$size" = 175 ] || fail "day file holds $size bytes, not one 175-byte record"
stored=$(head -c ${#TEXT} "$file")
[ "$stored" = "$TEXT" ] || fail "record starts with '$stored', not '$TEXT'"
padding=$(head -c 160 "$file" | tail -c +$((${#TEXT} + 1)) | tr -d ' ' | wc -c)
[ "$padding" = 0 ] || fail "the text field is not padded with spaces"

exit_through_menu "$window"
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status"
echo "real window: typed reminder stored as one 175-byte record in $month/$day.rmd"

#!/usr/bin/env bash
# In the real window, Ctrl+F, two words, the second of two results with equal texts and
# Return: the main window selects that very record, as the edit window opened on the
# selection then proves by rewriting it and not its twin.
source "$(dirname "$0")/common.bash" "$1"

NEW_TEXT="Lunch moved"

# One 175-byte one-day reminder: text, two reserved fields, year, flags, time.
record() {
    local text=$1 year=$2
    printf '%-160s' "$text"
    printf '\x00\x00\x00\x00'
    printf "\\x$(printf %02x $((year & 255)))\\x$(printf %02x $((year >> 8)))"
    printf '\x00\x00\x00\x00     '
}

start_xvfb
year=$(date +%Y)
# A day that is not today, so only the search can bring the calendar there.
if [ "$(date +%-m)" = 5 ]; then month=6; else month=5; fi
mkdir -p "$PROGRAM_FOLDER/$month"
file="$PROGRAM_FOLDER/$month/3.rmd"
{ record "Lunch with Anna" "$year"; record "Lunch with Bob" $((year - 1)); record "Lunch with Anna" "$year"; } >"$file"
cp "$file" "$WORK/before.rmd"
start_program
window=$(wait_window "Furrowbook from the Tilthwise")

# Keyboard focus comes with a click in the window, on a bare spot of the entry panel
# (3000,1400 twips inside the frame at 120,4200), which changes nothing. As in the other
# checks, the window's width gives the pixels per twip and the height left over is the
# menu bar's.
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r bare_x bare_y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    scale = w / 8670; menu = h - 6255 * scale
    printf "%d %d\n", (120 + 3000) * scale, menu + (4200 + 1400) * scale }')
focus_main() {
    xdotool mousemove --window "$window" "$bare_x" "$bare_y" click 1
    sleep 0.3
}
focus_main
xdotool key ctrl+f
finder=$(wait_window "Find Reminders")
xdotool windowactivate --sync "$finder" 2>/dev/null || true
xdotool type --delay 20 "anna LUNCH"
sleep 1
# From the text box to the list, down to the second result, and Return on it.
xdotool key Tab Down Return
sleep 0.5
focus_main
xdotool key F2
editor=$(wait_window "Edit Reminder")
xdotool windowactivate --sync "$editor" 2>/dev/null || true
xdotool key ctrl+a
xdotool type --delay 20 "$NEW_TEXT"
xdotool key Return

for _ in $(seq 50); do
    [ "$(tail -c 175 "$file" | head -c ${#NEW_TEXT})" = "$NEW_TEXT" ] && break
    sleep 0.1
done
stored=$(tail -c 175 "$file" | head -c 160 | sed 's/ *$//')
[ "$stored" = "$NEW_TEXT" ] || fail "record 3 holds '$stored', not '$NEW_TEXT'"
cmp -s <(head -c 350 "$file") <(head -c 350 "$WORK/before.rmd") || fail "records 1 or 2 changed"

exit_through_menu "$window"
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status"
echo "real window: the second of two equal found texts selected and edited as record 3 of $month/3.rmd"

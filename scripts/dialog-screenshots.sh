#!/usr/bin/env bash
# Screenshots of the window and of every dialog it opens that Qt lays out, in each language at
# 96 and 192 DPI, for looking at: whether every text is whole and every dialog fits.
# Usage: scripts/dialog-screenshots.sh FURROWBOOK OUTPUT_FOLDER
# Each picture is OUTPUT_FOLDER/LANG-DPI-NAME.png, of the one window NAME says: window,
# repeating (New Repeating Reminder), edit-reminder (a one-day reminder), edit-choice (the box
# asking which dates of a series), edit-series, edit-date, edit-event (an event of the events
# folder that does not repeat), delete-choice, find, sync-settings, sync-now (the box offering
# to set a calendar up), alarms (Reminder Alarms), about, import-file (Qt's own file dialog)
# and import-progress.
set -euo pipefail
source scripts/window_session.bash
EXE=$(realpath "$1")
OUT=$(realpath -m "$2")
mkdir -p "$OUT"
begin_session screenshots

# The windows on the screen with a caption, one id a line.
captioned_windows() {
    xdotool search --onlyvisible --name '.' 2>/dev/null | sort || true
}
# Waits for a captioned window that was not in BEFORE; prints its id.
wait_new() {
    local before=$1 id
    for _ in $(seq 100); do
        id=$(comm -13 <(echo "$before") <(captioned_windows) | tail -n 1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no new window after: $2"
}
# Sends the keys, waits for the window they open and keeps its picture as NAME.
shoot() {
    local name=$1 before id
    shift
    before=$(captioned_windows)
    "$@"
    id=$(wait_new "$before" "$name")
    sleep 0.6
    import -window "$id" "$OUT/$tag-$name.png"
    echo "$id"
}
keys() { xdotool key --delay 120 "$@"; }
# A click at X,Y twips of the client area, REPEAT times.
click_at() {
    local x y
    read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
        scale = w / 8670; menu = h - 6255 * scale
        printf "%d %d\n", x * scale, menu + y * scale }')
    xdotool mousemove --window "$main" "$x" "$y" click --repeat "${3:-1}" --delay 80 1
    sleep 0.3
}
# The keyboard focus comes with a click on a bare spot of the entry panel: no window manager
# gives it back to the window when a dialog closes.
focus_window() { click_at 3120 5600; }
# Closes the topmost dialog with Escape and gives the window the focus again.
close() {
    xdotool key Escape
    sleep 0.4
    focus_window
}
# A double click on entry ROW of the day view: the list lies at 4920+720, 120+240 twips and
# an entry is about 195 twips high.
open_entry() { click_at 6640 $((465 + 195 * $1)) 2; }
# One 175-byte one-day reminder of this year: text, two reserved fields, year, flags, time.
record() {
    local year
    year=$(date +%Y)
    printf '%-160s' "$1"
    printf '\x07\x00\x00\x00'
    printf "\\x$(printf %02x $((year & 255)))\\x$(printf %02x $((year >> 8)))"
    printf '\x00\x00\x00\x00     '
}

codes=(MO TU WE TH FR SA SU)
# A calendar long enough that its import is still under way when its progress is shot.
big=$WORK/many.ics
awk 'BEGIN {
    printf "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Check//Check//EN\r\n"
    for (n = 1; n <= 60000; n++)
        printf "BEGIN:VEVENT\r\nDTSTART:2030%02d%02dT0800%02d\r\n" \
            "SUMMARY:Event %d\r\nEND:VEVENT\r\n", n % 12 + 1, n % 28 + 1, n % 60, n
    printf "END:VCALENDAR\r\n" }' >"$big"
for dpi in 96 192; do
    for lang in en_GB de_DE fr_FR es_ES; do
        tag=$lang-$dpi
        unset QT_QPA_PLATFORM
        start_xvfb -screen 0 2048x1536x24 -dpi "$dpi"
        echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
        folder=$WORK/$tag
        mkdir -p "$folder/home" "$folder/events" "$folder/$(date +%-m)"
        cp "$EXE" "$folder/furrowbook"
        # Today: a one-day reminder in the day file, and in the events folder a weekly series
        # and an event that does not repeat.
        record "Water the tomatoes in the greenhouse" >"$folder/$(date +%-m)/$(date +%-d).rmd"
        printf '%s\r\n' "BEGIN:VCALENDAR" "VERSION:2.0" "PRODID:-//Check//Check//EN" \
            "BEGIN:VEVENT" "UID:choir@check" "DTSTAMP:20260101T000000Z" \
            "DTSTART:$(date +%Y%m%d)T190000" \
            "RRULE:FREQ=WEEKLY;BYDAY=${codes[$(($(date +%u) - 1))]};UNTIL=$(($(date +%Y) + 1))1231" \
            "SUMMARY:Choir practice in the village hall" "END:VEVENT" \
            "END:VCALENDAR" >"$folder/events/choir@check.ics"
        printf '%s\r\n' "BEGIN:VCALENDAR" "VERSION:2.0" "PRODID:-//Check//Check//EN" \
            "BEGIN:VEVENT" "UID:dentist@check" "DTSTAMP:20260101T000000Z" \
            "DTSTART:$(date +%Y%m%d)T083000" "SUMMARY:Dentist appointment with Dr Ann Smith" \
            "END:VEVENT" "END:VCALENDAR" >"$folder/events/dentist@check.ics"
        (cd "$folder" && HOME=$folder/home LANG=$lang.UTF-8 QT_ENABLE_HIGHDPI_SCALING=1 \
            dbus-run-session ./furrowbook >"$folder/log" 2>&1) &
        RUN_PID=$!
        main=$(wait_new "" "the window")
        sleep 1.2
        import -window "$main" "$OUT/$tag-window.png"
        eval "$(xdotool getwindowgeometry --shell "$main")"
        focus_window

        # New Repeating Reminder with a long text, so that its summary is long too.
        id=$(shoot repeating keys ctrl+shift+n)
        xdotool type --delay 10 "Water the tomatoes in the greenhouse"
        sleep 0.4
        import -window "$id" "$OUT/$tag-repeating.png"
        close
        # The day lists the reminder of the day file, then the dentist at 08:30 and the choir
        # at 19:00.
        shoot edit-reminder open_entry 0 >/dev/null
        close
        shoot edit-event open_entry 1 >/dev/null
        close
        # The box asks which dates: Only this date, Every date, Cancel (which has the focus).
        shoot edit-choice open_entry 2 >/dev/null
        shoot edit-series keys shift+Tab space >/dev/null
        close
        open_entry 2
        sleep 0.6
        shoot edit-date keys shift+Tab shift+Tab space >/dev/null
        close
        click_at 6640 855
        shoot delete-choice keys Delete >/dev/null
        close
        shoot find keys ctrl+f >/dev/null
        close
        # Tools is the third menu; Up from no item wraps to its last, Reminder Alarms.
        shoot sync-settings keys F10 Right Right Up Up Return >/dev/null
        close
        shoot alarms keys F10 Right Right Up Return >/dev/null
        close
        shoot sync-now keys ctrl+shift+s >/dev/null
        close
        shoot about keys F10 Left Up Return >/dev/null
        close
        # File > Import iCalendar (Up from no item: Exit, Print Month, Print Preview, Sync Now,
        # Import), the file typed into Qt's file dialog, then the progress; Escape cancels.
        shoot import-file keys F10 Up Up Up Up Up Return >/dev/null
        before=$(captioned_windows)
        xdotool type --delay 5 "$big"
        xdotool key Return
        id=$(wait_new "$before" "import-progress")
        sleep 0.3
        import -window "$id" "$OUT/$tag-import-progress.png"
        close
        close
        kill "$RUN_PID" 2>/dev/null || true
        wait "$RUN_PID" 2>/dev/null || true
        RUN_PID=""
        stop_xvfb
    done
done
echo "screenshots in $OUT"

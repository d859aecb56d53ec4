#!/usr/bin/env bash
# A screen reader's view of the real window: with accessibility on, AT-SPI finds the program,
# reads today's reminder from the "Reminders" list, hears today named among the days with
# reminders, and presses "Set Reminder", which stores a record in today's day file.
source "$(dirname "$0")/../need.bash"
need dbus-run-session python:pyatspi
if [ -z "${FURROWBOOK_IN_DBUS_SESSION:-}" ]; then
    # A private session bus, so the accessibility bus and the program meet nobody else's.
    FURROWBOOK_IN_DBUS_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/common.bash" "$1"
# Debian's pyatspi lives with the system's Python, whatever python3 the PATH offers.
PYTHON=/usr/bin/python3
CHECK="$(dirname "$0")/atspi_check.py"

# Today's reminder, one 175-byte one-day record, in place before the program starts.
read -r day month year < <(date '+%-d %-m %Y')
mkdir -p "$PROGRAM_FOLDER/$month"
DAY_FILE="$PROGRAM_FOLDER/$month/$day.rmd"
"$PYTHON" - "$DAY_FILE" "$year" <<'PY'
import struct, sys
text = b"Water the seedlings".ljust(160, b" ")
record = text + struct.pack("<hhhhh", 0, 0, int(sys.argv[2]), 0, 0) + b" " * 5
assert len(record) == 175
open(sys.argv[1], "wb").write(record)
PY

start_xvfb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
window=$(wait_window "Furrowbook from the Tilthwise")
# The calendar has the focus: a step forward and back is a user's pick of today.
xdotool mousemove --window "$window" 100 100 key Right Left

"$PYTHON" "$CHECK" Furrowbook "Water the seedlings" "$day" || fail "AT-SPI check"

# Set Reminder with an empty text and One Day Event stores an empty one-day record.
size=$(stat -c %s "$DAY_FILE")
[ "$size" = 350 ] || fail "today's day file holds $size bytes, not two records"
"$PYTHON" - "$DAY_FILE" "$year" <<'PY' || fail "the stored record is not an empty one-day reminder"
import struct, sys
record = open(sys.argv[1], "rb").read()[175:]
text, a, b, year, yearly, include, time = struct.unpack("<160shhhhh5s", record)
assert text == b" " * 160 and year == int(sys.argv[2]) and yearly == 0 and include == 0
assert time == b" " * 5
PY

exit_through_menu "$window"
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status"
echo "real window: AT-SPI read the reminder and pressed Set Reminder"

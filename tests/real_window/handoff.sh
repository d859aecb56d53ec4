#!/usr/bin/env bash
# The real executable writes its location into the hand-off file in the home folder, and a
# pending date request left there makes it open on that day without any digest.
source "$(dirname "$0")/common.bash" "$1"

HANDOFF=$HOME/rmx_log.rmx

# Prints record n (160 bytes) of the hand-off file, spaces and all, with NULs as '@'.
record() {
    dd if="$HANDOFF" bs=160 skip=$(($1 - 1)) count=1 2>/dev/null | tr '\0' '@'
}
padded() {
    printf '%-160s' "$1"
}
no_message_box() {
    sleep 1
    if xdotool search --onlyvisible --name '^Calendar$' >/dev/null 2>&1; then
        fail "a message box appeared: $1"
    fi
}

start_xvfb

# First start: the file is created with records 1 to 11 empty and the location in 12 and 13.
start_program
window=$(wait_window "Furrowbook from the Tilthwise")
no_message_box "first start"
exit_through_menu "$window"
[ "$(wait_exit)" = 0 ] || fail "first start did not end cleanly"
[ -f "$HANDOFF" ] || fail "no hand-off file in the home folder"
[ ! -e "$PROGRAM_FOLDER/rmx_log.rmx" ] || fail "hand-off file written beside the program"
[ "$(stat -c %s "$HANDOFF")" = 2240 ] || fail "hand-off file is $(stat -c %s "$HANDOFF") bytes"
for n in $(seq 1 11); do
    [ "$(record "$n")" = "$(printf '@%.0s' $(seq 160))" ] || fail "record $n is not empty"
done
folder=$(realpath "$PROGRAM_FOLDER")
[ "$(record 12)" = "$(padded "$folder")" ] || fail "record 12: '$(record 12)'"
[ "$(record 13)" = "$(padded "$folder/furrowbook")" ] || fail "record 13: '$(record 13)'"
[ "$(record 14)" = "$(padded 0)" ] || fail "record 14 after first start: '$(record 14)'"

# Second start with a request for 5 March (6 April when today is 5 March), both digests on
# and a reminder today, so that only an honoured request keeps every message box away.
month=3 day=5
[ "$(date +%-m/%-d)" = 3/5 ] && month=4 day=6
put_record() {
    padded "$2" | dd of="$HANDOFF" bs=160 seek=$(($1 - 1)) conv=notrunc 2>/dev/null
}
put_record 14 1
put_record 15 "$month"
put_record 16 "$day"
# warn ahead -1, warn on day -1, one day ahead.
printf '\xff\xff\xff\xff\x01\x00' >"$PROGRAM_FOLDER/Preferences.rmx"
# A yearly reminder today: text, two reserved Int16, year 2009, yearly -1, no time.
{ padded "Today"; printf '\0\0\0\0\xd9\x07\xff\xff\0\0     '; } \
    >"$PROGRAM_FOLDER/$(date +%-m)/$(date +%-d).rmd"
# The requested day holds one blank record: showing that day lists nothing and removes the
# file, so its absence afterwards proves the requested day was shown.
{ padded ""; printf '\0\0\0\0\0\0\0\0\0\0     '; } >"$PROGRAM_FOLDER/$month/$day.rmd"

start_program
window=$(wait_window "Furrowbook from the Tilthwise")
no_message_box "a date request must suppress both digests"
exit_through_menu "$window"
[ "$(wait_exit)" = 0 ] || fail "second start did not end cleanly"
[ "$(record 14)" = "$(padded 0)" ] || fail "record 14 not reset: '$(record 14)'"
[ "$(record 15)" = "$(padded "$month")" ] || fail "record 15 changed"
[ ! -e "$PROGRAM_FOLDER/$month/$day.rmd" ] || fail "the requested day $day/$month was not shown"
echo "real window: hand-off file written, date request $day/$month honoured without digests"

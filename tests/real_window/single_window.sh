#!/usr/bin/env bash
# One window per program folder on a private session bus: `furrow open` moves the running
# window to its date and leaves no request behind, a later start hands over (showing a
# request left in the hand-off file) and ends with status 0, another program folder is a
# calendar of its own, and without a session bus every start is a window as before.
# Arguments: the calendar's executable, then furrow's.
if [ -z "${FURROWBOOK_PRIVATE_BUS:-}" ]; then
    FURROWBOOK_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/common.bash" "$1"
# furrow and its modules are installed beside the calendar, as `cmake --install` does.
cp "$2" "$(dirname "$2")"/furrowbook-{companion,events}.so "$PROGRAM_FOLDER/"
FURROW=$PROGRAM_FOLDER/furrow
HANDOFF=$HOME/rmx_log.rmx
CAPTION="Furrowbook from the Tilthwise"
OTHER_PIDS=()
stop_all() {
    end_processes "${OTHER_PIDS[@]}"
    cleanup
}
trap stop_all EXIT

record() {
    dd if="$HANDOFF" bs=160 skip=$(($1 - 1)) count=1 2>/dev/null | tr '\0' '@'
}
padded() {
    printf '%-160s' "$1"
}
put_record() {
    padded "$2" | dd of="$HANDOFF" bs=160 seek=$(($1 - 1)) conv=notrunc 2>/dev/null
}
source "$(dirname "$0")/../waiting.bash"
windows() {
    xdotool search --onlyvisible --name "^${CAPTION}\$" 2>/dev/null | wc -l
}
# A day holding one blank record: showing it lists nothing and removes the file, so its
# absence proves the window showed that day.
blank_day() {
    mkdir -p "$PROGRAM_FOLDER/$2"
    { padded ""; printf '\0\0\0\0\0\0\0\0\0\0     '; } >"$PROGRAM_FOLDER/$2/$1.rmd"
}
shown() {
    [ ! -e "$PROGRAM_FOLDER/$2/$1.rmd" ]
}

start_xvfb
start_program
window=$(wait_window "$CAPTION")
FIRST=$APP_PID
[ "$(record 14)" = "$(padded 0)" ] || fail "record 14 after the start: '$(record 14)'"

# Two days of months other than this one, so no start shows them by itself.
month1=$(($(date +%-m) % 12 + 1))
month2=$((month1 % 12 + 1))
blank_day 5 "$month1"
blank_day 6 "$month2"

# furrow open: the running window moves there; nothing is started, no request is left.
status=0
"$FURROW" open 5 "$month1" >"$WORK/open.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "furrow open ended with $status: $(cat "$WORK/open.log")"
[ ! -s "$WORK/open.log" ] || fail "furrow open said: $(cat "$WORK/open.log")"
wait_until 10 shown 5 "$month1" || fail "the running window did not show 5/$month1"
[ "$(record 14)" = "$(padded 0)" ] || fail "record 14 after furrow open: '$(record 14)'"
sleep 1
[ "$(windows)" = 1 ] || fail "$(windows) windows after furrow open"

# A second start with a request left in the hand-off file, as a companion without the bus
# leaves it: the running window shows that day and resets the request; the start ends with 0.
put_record 14 1
put_record 15 "$month2"
put_record 16 6
status=0
(cd "$PROGRAM_FOLDER" && timeout 30 ./furrowbook >"$WORK/second.log" 2>&1) || status=$?
[ "$status" = 0 ] || fail "the second start ended with $status: $(cat "$WORK/second.log")"
wait_until 10 shown 6 "$month2" || fail "the running window did not show 6/$month2"
[ "$(record 14)" = "$(padded 0)" ] || fail "record 14 after the second start: '$(record 14)'"
kill -0 "$FIRST" 2>/dev/null || fail "the first window ended"
[ "$(windows)" = 1 ] || fail "$(windows) windows after the second start"

# A date this year lacks is refused with status 2, and the window stays where it is.
status=0
"$FURROW" open 31 2 >"$WORK/refused.log" 2>&1 || status=$?
[ "$status" = 2 ] || fail "furrow open 31 2 ended with $status"
grep -q "is not a day of" "$WORK/refused.log" || fail "furrow open 31 2 said: $(cat "$WORK/refused.log")"

# Another program folder is a calendar of its own.
mkdir -p "$WORK/other"
cp "$EXE" "$WORK/other/furrowbook"
(cd "$WORK/other" && exec ./furrowbook >"$WORK/other.log" 2>&1) &
OTHER_PIDS+=($!)
two() { [ "$(windows)" = 2 ]; }
wait_until 20 two || fail "the second program folder showed no window of its own"

# Without a session bus every start is a window of its own, as before.
(cd "$PROGRAM_FOLDER" &&
    DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-bus" exec ./furrowbook >"$WORK/nobus.log" 2>&1) &
OTHER_PIDS+=($!)
three() { [ "$(windows)" = 3 ]; }
wait_until 20 three || fail "a start without a bus showed no window"

exit_through_menu "$window"
[ "$(wait_exit)" = 0 ] || fail "the first window did not end cleanly"
echo "real bus: furrow open moved the window to 5/$month1, a second start handed over and showed 6/$month2"

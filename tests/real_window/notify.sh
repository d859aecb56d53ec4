#!/usr/bin/env bash
# `furrow notify` on a private session bus with a real notification server (dunst): a reminder
# due at the next minute is posted, and choosing the notice opens the calendar on its day.
# Arguments: the calendar's executable, then furrow's.
source "$(dirname "$0")/../need.bash"
need dbus-run-session dbus-monitor dunst dunstctl
if [ -z "${FURROWBOOK_PRIVATE_BUS:-}" ]; then
    FURROWBOOK_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/common.bash" "$1"
# furrow and its modules are installed beside the calendar, as `cmake --install` does.
cp "$2" "$(dirname "$2")"/furrowbook-{companion,notify,events}.so "$PROGRAM_FOLDER/"
FURROW=$PROGRAM_FOLDER/furrow

HANDOFF=$HOME/rmx_log.rmx
# The calendar's icon beside it, as installed.
cp "$(dirname "$0")/../../src/mainwindow/furrowbook.svg" "$PROGRAM_FOLDER/"
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
MONITOR_PID="" DUNST_PID="" NOTIFY_PID="" CALENDAR_PID=""
stop_all() {
    end_processes "$NOTIFY_PID" "$CALENDAR_PID" "$DUNST_PID" "$MONITOR_PID"
    cleanup
}
trap stop_all EXIT

record() {
    dd if="$HANDOFF" bs=160 skip=$(($1 - 1)) count=1 2>/dev/null | tr '\0' '@'
}
padded() {
    printf '%-160s' "$1"
}
source "$(dirname "$0")/../waiting.bash"
show_logs() {
    for log in notify dunst monitor; do
        [ -s "$WORK/$log.log" ] && sed "s/^/$log: /" "$WORK/$log.log" >&2
    done
    return 0
}
fail_with_logs() {
    show_logs
    fail "$@"
}

start_xvfb

# Where the calendar lives, as it records itself at start: records 12 and 13.
folder=$(realpath "$PROGRAM_FOLDER")
{
    head -c $((11 * 160)) /dev/zero
    padded "$folder"
    padded "$folder/furrowbook"
    padded 0
} >"$HANDOFF"
# The digest of today's reminders is on, so that a start without the request would show it.
printf '\xff\xff\xff\xff\x01\x00' >"$PROGRAM_FOLDER/Preferences.rmx"

# Leave time for the start: a reminder due in under ten seconds could be missed.
[ "$(date +%-S)" -ge 50 ] && sleep $((61 - $(date +%-S)))
due=$((($(date +%s) / 60 + 1) * 60))
hour=$(date -d "@$due" +%-H) minute=$(date -d "@$due" +%-M)
day=$(date -d "@$due" +%-d) month=$(date -d "@$due" +%-m)
text="Dentist & X-ray <ground floor>"
# A yearly reminder with a time: text, two reserved Int16, year 2009, yearly -1, time -1.
mkdir -p "$PROGRAM_FOLDER/$month"
{
    padded "$text"
    printf '\0\0\0\0\xd9\x07\xff\xff\xff\xff'
    printf '%-5s' "$hour:$minute"
} >"$PROGRAM_FOLDER/$month/$day.rmd"

mkdir -p "$HOME/.config/dunst"
printf '[global]\n    timeout = 0\n[urgency_normal]\n    timeout = 0\n' \
    >"$HOME/.config/dunst/dunstrc"
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications'" \
    "type='signal',interface='org.freedesktop.Notifications'" >"$WORK/monitor.log" 2>&1 &
MONITOR_PID=$!
dunst >"$WORK/dunst.log" 2>&1 &
DUNST_PID=$!
wait_until 10 dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications >/dev/null 2>&1 ||
    fail_with_logs "dunst did not take the notification service"

"$FURROW" notify >"$WORK/notify.log" 2>&1 &
NOTIFY_PID=$!
APP_PID=$NOTIFY_PID # the window checks of common.bash watch it

posted() { grep -q 'member=Notify' "$WORK/monitor.log"; }
wait_until 80 posted || fail_with_logs "nothing was posted by $(printf '%02d:%02d' "$hour" "$minute")"
[ "$(date +%s)" -ge "$due" ] || fail_with_logs "posted before its minute"
sleep 1
notify_call=$(awk '/member=Notify/ {on = 1; print; next} /^[^ ]/ {on = 0} on' "$WORK/monitor.log")
echo "$notify_call"
expect_in_call() {
    grep -qF -- "$1" <<<"$notify_call" || fail_with_logs "the Notify call lacks $1"
}
expect_in_call 'string "Furrowbook"'
expect_in_call "string \"file://$folder/furrowbook.svg\""
expect_in_call 'string "Reminder"'
expect_in_call "$(printf 'string "%02d:%02d  Dentist &amp; X-ray &lt;ground floor&gt;"' \
    "$hour" "$minute")"
expect_in_call 'string "default"'
expect_in_call 'string "Open"'
[ "$(grep -c 'member=Notify' "$WORK/monitor.log")" = 1 ] || fail_with_logs "posted more than once"

# The user chooses the notice: furrow leaves the request and starts the calendar.
dunstctl action 0
window=$(wait_window "Furrowbook from the Tilthwise" 200)
CALENDAR_PID=$(xdotool getwindowpid "$window")
consumed() { [ "$(record 14)" = "$(padded 0)" ]; }
wait_until 10 consumed || fail_with_logs "record 14 after the calendar started: '$(record 14)'"
[ "$(record 15)" = "$(padded "$month")" ] || fail_with_logs "record 15: '$(record 15)'"
[ "$(record 16)" = "$(padded "$day")" ] || fail_with_logs "record 16: '$(record 16)'"
sleep 1
if xdotool search --onlyvisible --name '^Calendar$' >/dev/null 2>&1; then
    fail_with_logs "the calendar showed its digest: the request for $day/$month was not honoured"
fi

# SIGTERM ends furrow cleanly, having said nothing on the way.
kill -TERM "$NOTIFY_PID"
status=0
wait "$NOTIFY_PID" || status=$?
NOTIFY_PID="" APP_PID=""
[ "$status" = 0 ] || fail_with_logs "furrow notify ended with status $status on SIGTERM"
[ ! -s "$WORK/notify.log" ] || fail_with_logs "furrow notify wrote to standard error"
echo "real bus: reminder posted at $(printf '%02d:%02d' "$hour" "$minute"), Open started the calendar on $day/$month"

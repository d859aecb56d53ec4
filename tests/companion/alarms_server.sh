#!/usr/bin/env bash
# The notifier on a fake clock against a real notification server (dunst) on a private
# session bus: the unit test AlarmsTest.OnARealNotificationServer posts the alarms of a table
# of events, snoozes and dismisses through the server's ActionInvoked signal, and this script
# reads from the bus what the server was asked to show, in order.
# Argument: the unit tests' executable.
source "$(dirname "$0")/../need.bash"
need dbus-run-session dbus-monitor dunst Xvfb xdpyinfo
if [ -z "${FURROWBOOK_PRIVATE_BUS:-}" ]; then
    FURROWBOOK_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
set -euo pipefail
WORK=$(mktemp -d)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
source "$(dirname "$0")/../real_window/xvfb.bash"
MONITOR_PID="" DUNST_PID=""
stop_all() {
    for pid in $DUNST_PID $MONITOR_PID; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    stop_xvfb
    rm -rf "$WORK"
}
trap stop_all EXIT
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME/.config/dunst"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[global]\n    timeout = 0\n[urgency_normal]\n    timeout = 0\n' \
    >"$HOME/.config/dunst/dunstrc"
start_xvfb
dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications'" \
    >"$WORK/monitor.log" 2>&1 &
MONITOR_PID=$!
dunst >"$WORK/dunst.log" 2>&1 &
DUNST_PID=$!
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications >/dev/null 2>&1 &&
        break
    sleep 0.1
done

FB_NOTIFY_SERVER=1 TZ=UTC "$1" --gtest_filter='AlarmsTest.OnARealNotificationServer' ||
    fail "the notifier's run against dunst"
sleep 0.5
# The summaries and first lines of the bodies of the Notify calls, in order.
bodies=$(awk '/member=Notify/ {n = 0; on = 1; next} on && /^   string/ {n++; if (n == 4) print}
    /^method|^signal/ {on = 0}' "$WORK/monitor.log" | sed 's/^ *string "//; s/"$//')
expected='09:00  Mum'"'"'s birthday (14/12)
12:00  Pay rent (20/12 at 09:00)
14:55  Meeting (at 14:00)
16:00  Tea
16:00  Tea
19:50  Pills (at 20:00)
Mum'"'"'s birthday
00:00  Bins (15/12)
09:27  Dentist (at 09:30)
10:50  Stand-up (at 11:00)
Bins
09:50  Stand-up (at 10:00)'
if [ "$bodies" != "$expected" ]; then
    echo "dunst was asked to show:" >&2
    echo "$bodies" >&2
    fail "not the alarms of the table, each at its minute"
fi
grep -q 'string "Missed reminders"' "$WORK/monitor.log" || fail "no notice of missed reminders"
grep -q 'string "snooze-5"' "$WORK/monitor.log" || fail "no Snooze action offered"
grep -q 'string "dismiss"' "$WORK/monitor.log" || fail "no Dismiss action offered"
echo "dunst showed every alarm of the table at its minute, the snoozed one again, the dismissed one no more"

# Shared steps of the checks of the real `furrow notify`: a private session bus with the tests'
# own notification server (fb_fake_notifications), a program folder, and furrow run on a fake
# clock (libfaketime) that goes sixty times as fast, so that a minute lasts a second, and that
# the check moves on at will (the machine slept).
# Source it with furrow's path as $1, the fake server's as $2, then the server's options.
source "$(dirname "${BASH_SOURCE[0]}")/../need.bash"
need dbus-run-session dbus-send faketime
if [ -z "${FURROWBOOK_PRIVATE_BUS:-}" ]; then
    FURROWBOOK_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
set -euo pipefail
FURROW=$1
FAKE_SERVER=$2
shift 2
# The multi-threaded library: Qt's D-Bus thread reads the clock too.
FAKETIME_LIB=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketimeMT\.so\.1$' | head -n 1) ||
    true
[ -n "$FAKETIME_LIB" ] || {
    echo "libfaketimeMT.so.1 not found; install it with: scripts/install-deps.sh test" >&2
    exit 1
}
WORK=$(mktemp -d /tmp/furrowbook-notify.XXXXXX)
PROGRAM=$WORK/program
export HOME=$WORK/home TZ=UTC LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
mkdir -p "$HOME" "$PROGRAM/events"
SERVER_PID="" NOTIFY_PID=""
stop_all() {
    local pid
    for pid in $NOTIFY_PID $SERVER_PID; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap stop_all EXIT
fail() {
    echo "FAIL: $*" >&2
    for log in server notify; do
        [ -s "$WORK/$log.log" ] && sed "s/^/$log: /" "$WORK/$log.log" >&2
    done
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/../waiting.bash"

# Appended to, so that the check's own marks go in between.
"$FAKE_SERVER" "$@" >>"$WORK/server.log" 2>&1 &
SERVER_PID=$!
server_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications >/dev/null 2>&1
}
wait_until 10 server_up || fail "the fake server did not take the notification service"

# Sets furrow's clock to the time given ("YYYY-MM-DD HH:MM:SS"), from where it runs on at sixty
# times the real pace: at the next start of furrow, or at once in a furrow running. Its timers
# and sleeps go as fast, a D-Bus call's ten seconds to answer too (a sixth of a real second,
# plenty for the fake server).
set_clock() {
    printf '@%s x60\n' "$1" >"$WORK/clock.new"
    mv "$WORK/clock.new" "$WORK/clock"
}
# The sanitizers' build wants its runtime first among the libraries; the fake clock's comes
# first here, which is harmless since it replaces only the clock's calls.
start_notify() {
    FAKETIME_TIMESTAMP_FILE=$WORK/clock FAKETIME_NO_CACHE=1 LD_PRELOAD=$FAKETIME_LIB \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        "$FURROW" --folder "$PROGRAM" notify 2>>"$WORK/notify.log" &
    NOTIFY_PID=$!
}
# SIGTERM ends furrow notify with status 0, having said nothing.
stop_notify() {
    local status=0
    kill -TERM "$NOTIFY_PID"
    wait "$NOTIFY_PID" || status=$?
    NOTIFY_PID=""
    [ "$status" = 0 ] || fail "furrow notify ended with status $status on SIGTERM"
    [ ! -s "$WORK/notify.log" ] || fail "furrow notify wrote to standard error"
}

# The id of the first notice shown whose summary and body are "$1|$2".
notice_id() {
    WANT="$1|$2" awk -F'\t' '{ split($1, head, " ") }
        head[2] == "notify" && ($2 "|" $3) == ENVIRON["WANT"] { print head[3]; exit }' \
        "$WORK/server.log"
}
shown() { [ -n "$(notice_id "$1" "$2")" ]; }
# Waits for the notice "$1|$2", then answers it as the user would: the server's method
# $3 (Invoke or Close) with its argument $4 (the action, or the reason the notice closed).
answer() {
    wait_until 20 shown "$1" "$2" || fail "never shown: $1|$2"
    local id
    id=$(notice_id "$1" "$2")
    local argument="string:$4"
    [ "$3" = Close ] && argument="uint32:$4"
    dbus-send --session --print-reply --dest=org.freedesktop.Notifications /test \
        "org.furrowbook.Test.$3" "uint32:$id" "$argument" >/dev/null ||
        fail "the fake server took no $3 $4"
}

# Writes a line into the server's log where the check did something: "(restart)" when furrow
# started again, "(clock HH:MM)" when its clock was moved on.
mark() {
    printf '%s mark %s\n' "$(date +%s%3N)" "$1" >>"$WORK/server.log"
}

# Checks what the server was asked to show against the table on standard input: lines
# "HH:MM summary|body" with "\n" for a line end of the body, and the marks. A notice counts
# as shown at the minute it came in real time after the first one since the last mark (which
# is taken to be at its minute): each minute lasts a second, posts come right at its start,
# and a snooze's at the second it was asked for.
check_shown() {
    cat >"$WORK/expected"
    /usr/bin/python3 - "$WORK/server.log" "$WORK/expected" <<'EOF' ||
import sys
expected = [line.rstrip("\n") for line in open(sys.argv[2], encoding="utf-8") if line.strip()]
got, stretch = [], None
for line in open(sys.argv[1], encoding="utf-8"):
    stamp, kind, rest = line.rstrip("\n").split(" ", 2)
    if kind == "mark":
        got.append("(" + rest + ")")
        stretch = None
        continue
    if kind != "notify":
        continue
    _, summary, body = rest.split("\t")[:3]
    if stretch is None:
        want = expected[len(got)] if len(got) < len(expected) else ""
        start = int(want[:2]) * 60 + int(want[3:5]) if want[:1].isdigit() else 0
        stretch = (int(stamp), start)
    # The first of a stretch may have come a little later after its minute's start than
    # the others after theirs.
    minute = stretch[1] + (int(stamp) - stretch[0] + 200) // 1000
    got.append("%02d:%02d %s|%s" % (minute // 60, minute % 60, summary, body))
if got != expected:
    print("expected:", *expected, "shown:", *got, sep="\n", file=sys.stderr)
    sys.exit(1)
EOF
        fail "not the notices of the table"
}

#!/usr/bin/env bash
# The real `furrow notify` against a notification server without actions: each reminder comes
# with a second notice that offers the snooze. Closing the offer snoozes the reminder for ten
# minutes; closing the reminder itself, or the offer's expiry, does nothing; an offer left
# alone is withdrawn after five minutes.
# Arguments: furrow's executable, then fb_fake_notifications.
source "$(dirname "$0")/notify_bus.bash" "$1" "$2" --without-actions

"$FURROW" --folder "$PROGRAM" add 2026-12-14 --time 9:00 Tea >/dev/null
"$FURROW" --folder "$PROGRAM" add 2026-12-14 --time 9:02 Walk >/dev/null
offer() { # the reminder's text
    printf 'Close this notice to see “%s” again in 10 minutes. Left alone, it goes away by itself after 5 minutes and nothing more is shown.' "$1"
}
OFFER='Remind me again in 10 minutes'

set_clock "2026-12-14 08:59:00"
start_notify
answer Reminder '09:00  Tea' Close 2
answer "$OFFER" "$(offer Tea)" Close 2
answer "$OFFER" "$(offer Walk)" Close 1
# The offer shown with the snoozed reminder at 09:10 is withdrawn at 09:15.
withdrawn() { grep -q '^[0-9]* close ' "$WORK/server.log"; }
wait_until 20 withdrawn || fail "the offer left alone was not withdrawn"
sleep 2
stop_notify
check_shown <<EOF
09:00 Reminder|09:00  Tea
09:00 $OFFER|$(offer Tea)
09:02 Reminder|09:02  Walk
09:02 $OFFER|$(offer Walk)
09:10 Reminder|09:00  Tea
09:10 $OFFER|$(offer Tea)
EOF
# No actions are offered to a server without them; the offer asks to go after five minutes.
awk -F'\t' '$1 ~ / notify / && $4 != "" { exit 1 }' "$WORK/server.log" ||
    fail "actions were sent to a server without them"
[ "$(awk -F'\t' -v o="$OFFER" '$2 == o && $5 == 300000' "$WORK/server.log" | wc -l)" = 3 ] ||
    fail "the offers do not expire after five minutes"
last_offer=$(awk -F'\t' -v o="$OFFER" '$2 == o { split($1, head, " "); id = head[3] } END { print id }' \
    "$WORK/server.log")
[ "$(grep -c '^[0-9]* close ' "$WORK/server.log")" = 1 ] &&
    grep -q "^[0-9]* close $last_offer\$" "$WORK/server.log" ||
    fail "not the last offer alone withdrawn"
echo "a server without actions showed each reminder with its snooze offer; closing the offer snoozed it, expiry did nothing"

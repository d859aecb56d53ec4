#!/usr/bin/env bash
# Finding the calendar: furrow sync given the server's or the account's address instead of
# the calendar's names the calendars found there and asks for one with --url; the calendar's
# own address syncs.
# Then a new calendar "Furrowbook" made in the account's home (MKCALENDAR) and found again.
# discovery.sh FURROW radicale|xandikos UNIT_TESTS
source "$(dirname "$0")/servers.sh"
"start_$2"
folder=$work/folder
"$python" "$here/local.py" new "$folder"
"$python" "$here/local.py" add "$folder" 12 14 2026 Dentist 10:30
origin=${url%%/$user/*}
if [ "$2" = xandikos ]; then
    # Xandikos keeps an account's calendars under its calendar home, calendars/.
    url=$origin/$user/calendars/furrow/
    make_calendar
fi
calendar=$url
for given in "$origin/" "$origin/$user/"; do
    url=$given
    sync_folder "$folder"
    [ "$rc" = 1 ] || fail "furrow sync --url $given ended with $rc: $out"
    grep -qF "$given is not a calendar" <<<"$out" || fail "no 'is not a calendar' for $given: $out"
    grep -qF "$calendar" <<<"$out" || fail "the calendar $calendar is not named for $given: $out"
    grep -qF -- "--url" <<<"$out" || fail "no --url advice for $given: $out"
done
url=$calendar
sync_folder "$folder"
[ "$rc" = 0 ] || fail "the calendar's own address ended with $rc: $out"
grep -qF '|Dentist|' <<<"$(phone list)" || fail "Dentist is not on the server: $out"
rc=0
out=$(FB_DISCOVERY_ACCOUNT=$origin/$user/ FB_DISCOVERY_USER=$user \
    FB_DISCOVERY_PASSWORD=$(cat "$work/password") \
    "$3" --gtest_filter='CalendarDiscoveryOnAServer.*' 2>&1) || rc=$?
[ "$rc" = 0 ] && grep -q '\[  PASSED  \] 1 test' <<<"$out" || fail "making a calendar: $out"
exit $status

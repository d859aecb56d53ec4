#!/usr/bin/env bash
# Failures made up by the proxy in front of Xandikos: each run that meets one ends with
# status 1 and a message, changes no day file it should not, and the next run converges
# without duplicates. Hostile answers (huge, endless, broken) end the run the same way.
# faults.sh FURROW
source "$(dirname "$0")/servers.sh"
start_xandikos
folder=$work/folder
"$python" "$here/local.py" new "$folder"
"$python" "$here/local.py" many "$folder" 12
printf '[General]\ntimeout_seconds=2\n' >"$work/timeout.ini"
mkdir -p "$folder/.sync"
cp "$work/timeout.ini" "$folder/.sync/caldav.ini"
phone add phone-1 Lunch 20261215T123000

# rule (for the proxy) | status of the run | what the message says
while IFS='|' read -r rule expected message; do
    [ -n "$rule" ] || continue
    digest=$(day_files_digest "$folder")
    printf '%s\n' "$rule" >"$rules"
    sync_folder "$folder"
    if [ "$rc" != "$expected" ] || ! grep -qF -- "$message" <<<"$out"; then
        fail "with '$rule': status $rc, '$out' (expected $expected and '$message')"
    fi
    if [ "$expected" = 1 ] && [ "$(day_files_digest "$folder")" != "$digest" ]; then
        fail "with '$rule': a failed run changed the day files"
    fi
    : >"$rules"
done <<'RULES'
PROPFIND 500|1|500
PUT 500|1|500
PUT drop|1|resumes
PUT delay:5|1|did not answer
PROPFIND badxml|1|could not be read
REPORT huge|1|larger than
PROPFIND endless|1|larger than
REPORT 500|0|
PUT 412|0|
RULES

sync_folder "$folder"
[ "$rc" = 0 ] || fail "the run after the failures ended with $rc: $out"
[ "$(server_count)" = 13 ] || fail "the server holds $(server_count) events, not 13: $(phone list)"
[ "$(phone summaries | sort -u | grep -c .)" = 13 ] || fail "an event went up twice: $(phone list)"
[ "$("$python" "$here/../ical/day_files.py" show "$folder" | grep -c .)" = 13 ] ||
    fail "the day files do not hold 13 reminders"
exit $status

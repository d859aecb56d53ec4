#!/usr/bin/env bash
# Failures made up by the proxy in front of Xandikos: each run that meets one ends with
# status 1 and a message, changes no day file it should not, and the next run converges
# without duplicates. Hostile answers (huge, endless, broken) end the run before it changes
# anything. A refused sync token (500 from Xandikos) falls back to a full listing.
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

# rules for the proxy (;-separated) | status of the run | what it prints | unchanged: the run changed no day file
while IFS='|' read -r rule expected message unchanged; do
    [ -n "$expected" ] || continue
    digest=$(day_files_digest "$folder")
    printf '%s\n' "${rule//;/$'\n'}" >"$rules"
    sync_folder "$folder"
    if [ "$rc" != "$expected" ] || ! grep -qF -- "$message" <<<"$out"; then
        fail "with '$rule': status $rc, '$out' (expected $expected and '$message')"
    fi
    if [ -n "$unchanged" ] && [ "$(day_files_digest "$folder")" != "$digest" ]; then
        fail "with '$rule': the run changed the day files"
    fi
    : >"$rules"
done <<'RULES'
PROPFIND badxml|1|could not be read|unchanged
REPORT huge|1|larger than|unchanged
PROPFIND endless|1|larger than|unchanged
PROPFIND 500|1|(500)|unchanged
PUT 500|1|resumes|
PUT delay:5|1|did not answer|
PUT drop|0|Uploaded|
PUT 412|0|Uploaded|
PROPFIND drop;PROPFIND drop|1|resumes|unchanged
|0|Uploaded|
RULES

# Xandikos answers a sync token it does not know with 500: the run lists everything instead.
phone add phone-2 Tea 20261217T160000
printf 'REPORT 500\n' >"$rules"
sync_folder "$folder"
[ "$rc" = 0 ] && grep -qF 'Tea' <<<"$(local_day_files "$folder")" ||
    fail "a refused sync token: status $rc, $out"
[ ! -s "$rules" ] || fail "no sync-collection was asked"

sync_folder "$folder"
[ "$rc" = 0 ] || fail "the run after the failures ended with $rc: $out"
[ "$(server_count)" = 14 ] || fail "the server holds $(server_count) events, not 14: $(phone list)"
[ "$(phone summaries | sort -u | grep -c .)" = 14 ] || fail "an event went up twice: $(phone list)"
[ "$(local_day_files "$folder" | grep -c .)" = 14 ] || fail "the day files do not hold 14 reminders: $(local_day_files "$folder")"
exit $status

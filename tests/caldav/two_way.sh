#!/usr/bin/env bash
# Two-way sync against a real server (radicale or xandikos), python3-caldav playing the phone:
# a first meeting both ways, an idle run that changes nothing, edits and deletes from each
# side, a conflict that keeps both, and events this calendar cannot hold left on the server.
# two_way.sh FURROW SERVER
source "$(dirname "$0")/servers.sh"
"start_$2"
folder=$work/folder
"$python" "$here/local.py" new "$folder"
on_laptop() { # VERB ARGS...
    local verb=$1
    shift
    "$python" "$here/local.py" "$verb" "$folder" "$@"
}

# One step a line: who acts, then what is expected.
#   local VERB ARGS (local.py) | phone VERB ARGS (phone.py), quoted as in a shell | sync [FLAGS]  (must exit 0)
#   expect-local TEXT | expect-phone TEXT | expect-out TEXT   (a line holding TEXT)
#   absent-local TEXT | absent-phone TEXT | count-local N | count-phone N
#   idle                                       (a run that changes no file and no ETag)
#   expect-file NAME TEXT | local-file-time NAME OLD NEW (an events file's start)
#   forget-state                               (the sync's state file is lost)
while read -r step args; do
    case $step in
    '' | '#'*) continue ;;
    local) eval "on_laptop $args" ;;
    phone) eval "phone $args" ;;
    sync)
        eval "sync_folder \"\$folder\" $args"
        [ "$rc" = 0 ] || fail "sync ended with $rc: $out"
        last=$out
        ;;
    expect-local) grep -qF -- "$args" <<<"$(local_day_files "$folder")" || fail "no '$args' in the day files: $(local_day_files "$folder")" ;;
    absent-local) ! grep -qF -- "$args" <<<"$(local_day_files "$folder")" || fail "'$args' still in the day files" ;;
    count-local) [ "$(local_day_files "$folder" | awk '$2 != 0' | grep -c .)" = "$args" ] || fail "not $args reminders: $(local_day_files "$folder")" ;;
    expect-phone) grep -qF -- "$args" <<<"$(phone list)" || fail "no '$args' on the server: $(phone list)" ;;
    absent-phone) ! grep -qF -- "$args" <<<"$(phone list)" || fail "'$args' still on the server" ;;
    count-phone) [ "$(phone list | grep -c .)" = "$args" ] || fail "not $args events on the server: $(phone list)" ;;
    expect-file) set -- $args; grep -qF -- "$2" "$folder/events/$1" 2>/dev/null || fail "no '$2' in events/$1" ;;
    local-file-time) set -- $args; sed -i "s/^DTSTART:$2/DTSTART:$3/" "$folder/events/$1" ;;
    forget-state) rm -f "$folder"/.sync/caldav.sqlite* ;;
    expect-out) grep -qF -- "$args" <<<"$last" || fail "furrow sync did not print '$args': $last" ;;
    idle)
        before=$(cd "$folder" && find . \( -name '*.rmd' -o -name '*.ics' \) -exec sha256sum {} + | sort; phone etags | sort)
        sync_folder "$folder"
        [ "$rc" = 0 ] || fail "idle sync ended with $rc: $out"
        after=$(cd "$folder" && find . \( -name '*.rmd' -o -name '*.ics' \) -exec sha256sum {} + | sort; phone etags | sort)
        [ "$before" = "$after" ] || fail "an idle run changed something: $(diff <(echo "$before") <(echo "$after"))"
        ;;
    *) fail "unknown step $step" ;;
    esac
done <<'STEPS'
# A first meeting: each side has what the other lacks.
local add 12 14 2026 Dentist 10:30
local add 9 14 1980 Birthday - yearly
local add 12 20 2026 Dinner 19:00
phone add phone-lunch Lunch 20261215T123000
phone add phone-anniv Anniversary 20100601 FREQ=YEARLY
phone add phone-gym Gym 20261216T180000 FREQ=WEEKLY
# The same walk on both sides, its time written two ways: one reminder, one event.
local add 12 21 2026 Walk 9:5
phone add phone-walk Walk 20261221T090500
sync
expect-phone |Dentist|20261214T103000|
expect-phone |Birthday|19800914|FREQ=YEARLY
expect-local 12/15.rmd 2026 once 12:30 Lunch
expect-local 6/1.rmd 2010 yearly Anniversary
absent-local Gym
expect-file phone-gym.ics SUMMARY:Gym
expect-phone phone-gym|Gym|
count-local 6
count-phone 7
idle
# Edits and deletes from each side.
local edit 12 14 1 'Dentist moved'
phone change phone-lunch 'Lunch with Ann'
sync
expect-phone |Dentist moved|20261214T103000|
expect-local 12/15.rmd 2026 once 12:30 Lunch with Ann
local blank 12 20 1
phone delete phone-anniv
sync
absent-phone |Dinner|
absent-local Anniversary
count-local 4
count-phone 5
# Both sides change the same reminder: both versions stay, on both sides.
local edit 12 15 1 'Lunch at noon'
phone change phone-lunch 'Lunch at one'
sync
expect-local Lunch at noon
expect-local Lunch at one
expect-phone Lunch at noon
expect-phone phone-lunch|Lunch at one|
count-local 5
count-phone 6
idle
# A title the day files hold only in part (no L with a stroke) is kept whole in the events
# folder, and stays whole on the server when only the time moves here.
phone add phone-pl 'Spotkanie z Łukaszem' 20261222T090000
sync
absent-local Spotkanie
local-file-time phone-pl.ics 20261222T090000 20261222T100000
sync
expect-phone phone-pl|Spotkanie z Łukaszem|20261222T100000|
# A day file removed and written anew: its old event goes, the new reminder is a new event.
local add 12 23 2026 Gym 07:00
sync
local remove-day 12 23
local add 12 23 2026 Swim 07:30
sync
absent-phone |Gym|20261223
expect-phone |Swim|20261223T073000|
# The sync's state lost: the next run links what both sides hold, and doubles nothing.
forget-state
sync
count-local 6
count-phone 8
expect-file phone-pl.ics SUMMARY:Spotkanie z Łukaszem
idle
STEPS
exit $status

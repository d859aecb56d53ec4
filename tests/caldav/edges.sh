#!/usr/bin/env bash
# Radicale and furrow sync at the edges: an href the server spells with %40 is one event
# run after run, a reminder dated after the year 3000 stays here with its reason and never
# reaches the server as 00000000, and the .sync folder is the user's alone.
# edges.sh FURROW
source "$(dirname "$0")/servers.sh"
start_radicale
folder=$work/folder
"$python" "$here/local.py" new "$folder"
"$python" "$here/local.py" add "$folder" 12 14 3001 Far 09:30
"$python" "$here/local.py" add "$folder" 12 15 2026 Near 10:00
phone add 'lunch@phone' Lunch 20261216T123000
umask 022

for run in 1 2 3; do
    sync_folder "$folder"
    [ "$rc" = 0 ] || fail "run $run ended with $rc: $out"
    grep -qF 'Far: its date lies after the year 3000' <<<"$out" ||
        fail "run $run does not say why Far stayed here: $out"
done
[ "$(local_day_files "$folder" | grep -c Lunch)" = 1 ] ||
    fail "Lunch is not one reminder: $(local_day_files "$folder")"
[ "$(server_count)" = 2 ] || fail "the server holds $(server_count) events, not 2: $(phone list)"
if phone list | grep -q '|00000000'; then fail "a date of zeros reached the server: $(phone list)"; fi
etags=$(phone etags)
grep -q '%40\|@' <<<"$etags" || fail "no href holds the @ this check is about: $etags"

[ "$(stat -c %a "$folder/.sync")" = 700 ] || fail ".sync is $(stat -c %a "$folder/.sync")"
for file in "$folder"/.sync/*; do
    [ "$(stat -c %a "$file")" = 600 ] || fail "$file is $(stat -c %a "$file")"
done
exit $status

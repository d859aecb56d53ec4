#!/usr/bin/env bash
# The way back after the server was wiped: the run stops and names --reupload, which puts
# every reminder back without doubling what the server kept, deletes nothing here, and the
# next run is idle.
# reupload.sh FURROW radicale|xandikos
source "$(dirname "$0")/servers.sh"
"start_$2"
folder=$work/folder
"$python" "$here/local.py" new "$folder"
for day in 14 15 16; do
    "$python" "$here/local.py" add "$folder" 12 "$day" 2026 "Visit $day" 10:30
done
sync_folder "$folder"
[ "$rc" = 0 ] || fail "the first sync ended with $rc: $out"
[ "$(server_count)" = 3 ] || fail "not 3 events on the server after the first sync"
days=$(day_files_digest "$folder")

# Wiped right after the first sync: every event deleted behind the laptop's back. The run
# kept the token after its own uploads, so Xandikos, which leaves out of its changes since a
# token the events made and deleted after it, names these deletions too.
for uid in $(phone list | cut -d'|' -f1); do
    phone delete "$uid"
done
[ "$(server_count)" = 0 ] || fail "the server was not emptied"
sync_folder "$folder"
[ "$rc" = 1 ] || fail "a sync after the wipe ended with $rc: $out"
grep -qF -- "--reupload" <<<"$out" || fail "the refusal does not name --reupload: $out"
[ "$(day_files_digest "$folder")" = "$days" ] || fail "the refused run changed the day files"

# One event comes back from elsewhere before the re-upload: it is not doubled.
phone add restored@backup 'Visit 15' 20261215T103000
sync_folder "$folder" --reupload
[ "$rc" = 0 ] || fail "the re-upload ended with $rc: $out"
[ "$(server_count)" = 3 ] || fail "not 3 events after the re-upload: $(phone list)"
[ "$(day_files_digest "$folder")" = "$days" ] || fail "the re-upload changed the day files"
for day in 14 15 16; do
    grep -qF "|Visit $day|" <<<"$(phone list)" || fail "Visit $day is not on the server: $(phone list)"
done
sync_folder "$folder"
[ "$rc" = 0 ] || fail "the run after the re-upload ended with $rc: $out"
grep -qF 'Uploaded: 0' <<<"$out" && grep -qF 'Downloaded: 0' <<<"$out" ||
    fail "the run after the re-upload was not idle: $out"
exit $status

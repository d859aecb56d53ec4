#!/usr/bin/env bash
# A real kill -9 of furrow sync part-way through a long first upload, then a run that
# resumes: every reminder once on the server, none twice in the day files, then an idle run.
# kill_resume.sh FURROW SERVER
source "$(dirname "$0")/servers.sh"
"start_$2"
folder=$work/folder
count=150
"$python" "$here/local.py" new "$folder"
"$python" "$here/local.py" many "$folder" "$count"
before=$(day_files_digest "$folder")

"$furrow" sync --folder "$folder" --url "$url" --user "$user" \
    --password-command "$password_command" >"$work/first.out" 2>&1 &
syncing=$!
for _ in $(seq 1 600); do
    [ "$(server_count)" -ge 40 ] && break
    kill -0 "$syncing" 2>/dev/null || break
    sleep 0.1
done
kill -9 "$syncing" 2>/dev/null || fail "the upload ended before it could be killed"
wait "$syncing" 2>/dev/null || true
uploaded=$(server_count)
[ "$uploaded" -lt "$count" ] || fail "all $count were uploaded before the kill"
echo "killed after $uploaded of $count uploads"

sync_folder "$folder"
[ "$rc" = 0 ] || fail "the resumed run ended with $rc: $out"
[ "$(server_count)" = "$count" ] || fail "the server holds $(server_count) events, not $count"
[ "$(phone summaries | sort -u | grep -c .)" = "$count" ] || fail "a reminder went up twice"
[ "$(day_files_digest "$folder")" = "$before" ] || fail "the day files changed"
sync_folder "$folder"
[ "$rc" = 0 ] || fail "the run after the resume ended with $rc: $out"
[ "$(day_files_digest "$folder")" = "$before" ] || fail "the day files changed on an idle run"
exit $status

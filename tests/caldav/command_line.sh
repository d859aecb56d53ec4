#!/usr/bin/env bash
# furrow sync on the command line against Radicale: what --url and --user give is saved for a
# plain `furrow sync` later (unless --no-save); a wrong password, a wrong URL and a stopped
# server each get their own sentence, none promising a run that cannot carry on; a calendar
# deleted on the server is said to be gone, and --reupload makes it again and fills it.
# command_line.sh FURROW
source "$(dirname "$0")/servers.sh"
start_radicale
folder=$work/folder
ini=$folder/.sync/caldav.ini
"$python" "$here/local.py" new "$folder"
"$python" "$here/local.py" add "$folder" 12 14 2026 "Dentist" 10:30
"$python" "$here/local.py" add "$folder" 12 15 2026 "Gym" 18:00

plain() { # furrow sync with the saved settings and FLAGS...
    rc=0
    out=$("$furrow" sync --folder "$folder" "$@" 2>&1) || rc=$?
}

sync_folder "$folder" --no-save
[ "$rc" = 0 ] || fail "the first sync ended with $rc: $out"
[ ! -e "$ini" ] || fail "--no-save saved the settings: $(cat "$ini")"
plain
[ "$rc" = 2 ] || fail "a plain sync without settings ended with $rc: $out"

sync_folder "$folder"
[ "$rc" = 0 ] || fail "the second sync ended with $rc: $out"
[ -f "$ini" ] || fail "the settings were not saved"
grep -qF "url=$url" "$ini" || fail "the URL was not saved: $(cat "$ini")"
grep -qF "user=$user" "$ini" || fail "the user was not saved: $(cat "$ini")"
grep -qF "password_command=" "$ini" || fail "the password command was not saved: $(cat "$ini")"
if grep -qF 's3cret' "$ini"; then fail "the password itself was saved"; fi
plain
[ "$rc" = 0 ] || fail "a plain sync with the saved settings ended with $rc: $out"
grep -qF 'Uploaded: 0' <<<"$out" || fail "the plain sync was not idle: $out"

# Each failure in its own words.
plain --password-command "echo wrong" --no-save
[ "$rc" = 1 ] || fail "a wrong password ended with $rc: $out"
grep -qF 'user name or password' <<<"$out" || fail "a wrong password is not named: $out"
if grep -qF 'resumes' <<<"$out"; then fail "a wrong password promises a next run: $out"; fi
plain --url "${url%calendar/}nothing/" --no-save
[ "$rc" = 1 ] || fail "a wrong URL ended with $rc: $out"
grep -qF 'URL is corrected' <<<"$out" || fail "a wrong URL is not named: $out"
if grep -qF 'resumes' <<<"$out"; then fail "a wrong URL promises a next run: $out"; fi
plain --url "http://127.0.0.1:$(free_port)/$user/calendar/" --no-save
[ "$rc" = 1 ] || fail "a stopped server ended with $rc: $out"
grep -qF 'not running' <<<"$out" || fail "a stopped server is not named: $out"
grep -qF "url=$url" "$ini" ||
    fail "a failed run with --no-save changed the settings: $(cat "$ini")"

# The calendar deleted on the server.
curl -sS -o /dev/null -X DELETE -u "$user:$(cat "$work/password")" "$url"
plain
[ "$rc" = 1 ] || fail "a sync to a deleted calendar ended with $rc: $out"
grep -qF 'is gone from the server' <<<"$out" || fail "the deleted calendar is not named: $out"
grep -qF -- '--reupload' <<<"$out" || fail "the way back is not named: $out"
if grep -qF 'next run resumes' <<<"$out"; then fail "a deleted calendar promises a next run: $out"; fi
plain --reupload
[ "$rc" = 0 ] || fail "--reupload to a deleted calendar ended with $rc: $out"
[ "$(server_count)" = 2 ] || fail "not 2 events after --reupload: $(phone list)"
plain
[ "$rc" = 0 ] || fail "the run after --reupload ended with $rc: $out"
grep -qF 'Uploaded: 0' <<<"$out" && grep -qF 'Downloaded: 0' <<<"$out" ||
    fail "the run after --reupload was not idle: $out"
exit $status

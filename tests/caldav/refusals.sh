#!/usr/bin/env bash
# What furrow sync refuses before it sends anything: plain http:// to another machine, a run
# with no password to be had, a bad command line; and a password with a space and a colon
# reaches the server whole.
# refusals.sh FURROW
source "$(dirname "$0")/servers.sh"
folder=$work/folder
"$python" "$here/local.py" new "$folder"
"$python" "$here/local.py" add "$folder" 12 14 2026 Dentist 10:30

# arguments | status | what the message says
while IFS='|' read -r arguments expected message; do
    [ -n "$arguments" ] || continue
    rc=0
    out=$(eval "\"\$furrow\" sync --folder \"\$folder\" $arguments" 2>&1) || rc=$?
    if [ "$rc" != "$expected" ] || ! grep -qF -- "$message" <<<"$out"; then
        fail "furrow sync $arguments: status $rc, '$out' (expected $expected and '$message')"
    fi
done <<'CASES'
--url http://192.0.2.1/alice/calendar/ --user alice --password-command 'echo x'|1|unencrypted
--url http://dav.example.org/alice/calendar/|1|https://
--url ftp://127.0.0.1/alice/|1|https://
|2|--url
--url http://127.0.0.1:1/alice/calendar/ --user alice --bogus|2|bogus
--url http://127.0.0.1:1/alice/calendar/ --user alice --password-command false|1|password command
CASES

# A run refused before it began has nothing to resume; in German it says so in German.
for arguments in "--url http://192.0.2.1/alice/calendar/" \
    "--url https://127.0.0.1:1/alice/calendar/ --ca-file $work/no-such-ca.pem"; do
    rc=0
    out=$("$furrow" sync --folder "$folder" $arguments 2>&1) || rc=$?
    [ "$rc" = 1 ] && ! grep -qF 'resumes' <<<"$out" || fail "furrow sync $arguments: $rc $out"
done
rc=0
out=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$furrow" sync --folder "$folder" \
    --url https://127.0.0.1:1/alice/calendar/ --ca-file "$work/no-such-ca.pem" 2>&1) || rc=$?
[ "$rc" = 1 ] && grep -qF 'es gibt keine CA-Datei' <<<"$out" || fail "German: $rc $out"

# No password command and no keyring (no session bus here): a message that says what to do.
rc=0
out=$(env -u DISPLAY DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" "$furrow" sync --folder "$folder" \
    --url http://127.0.0.1:1/alice/calendar/ --user alice 2>&1) || rc=$?
[ "$rc" = 1 ] && grep -qF -- '--password-command' <<<"$out" || fail "no password: $rc $out"

start_radicale
sync_folder "$folder"
[ "$rc" = 0 ] || fail "the password with a space and a colon was refused: $out"
grep -qF '|Dentist|' <<<"$(phone list)" || fail "Dentist is not on the server"
sync_folder "$folder" --password-command "printf wrong"
[ "$rc" = 1 ] && grep -qF 'user name or password' <<<"$out" || fail "a wrong password: $rc $out"
exit $status

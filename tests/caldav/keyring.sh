#!/usr/bin/env bash
# The password from the desktop's secret store: a session bus of its own with an unlocked
# gnome-keyring, the entry written as the window's Sync Settings write it, furrow sync with
# no password command. Then as from cron: no session bus, so no keyring can answer, and
# furrow says so and names the password command.
# keyring.sh FURROW
source "$(dirname "$0")/servers.sh"
need gnome-keyring-daemon secret-tool dbus-run-session
start_radicale
folder=$work/folder
"$python" "$here/local.py" new "$folder"
"$python" "$here/local.py" add "$folder" 12 14 2026 Dentist 10:30
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export furrow folder url user work
rc=0
out=$(dbus-run-session -- bash -c '
    eval "$(printf keyring-pw | gnome-keyring-daemon --unlock --components=secrets)"
    export GNOME_KEYRING_CONTROL
    # QtKeychain keeps an entry under its schema, keyed by user@url within the service.
    secret-tool store --label=furrowbook xdg:schema org.qt.keychain user "$user@$url" \
        server "Furrowbook CalDAV" type plaintext < <(printf %s "$(cat "$work/password")")
    "$furrow" sync --folder "$folder" --url "$url" --user "$user"
' 2>&1) || rc=$?
[ "$rc" = 0 ] || fail "the run with the keyring ended with $rc: $out"
grep -qF '|Dentist|' <<<"$(phone list)" || fail "Dentist is not on the server: $out"
rc=0
out=$(env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY -u WAYLAND_DISPLAY \
    "$furrow" sync --folder "$folder" --url "$url" --user "$user" 2>&1) || rc=$?
[ "$rc" = 1 ] || fail "without a session the run ended with $rc: $out"
grep -qF "no desktop session is running" <<<"$out" || fail "no word of the missing session: $out"
grep -qF -- "--password-command" <<<"$out" || fail "the password command is not named: $out"
exit $status

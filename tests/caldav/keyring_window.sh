#!/usr/bin/env bash
# The window's Sync Settings and syncs with the desktop's real secret store: a session bus of
# its own with an unlocked gnome-keyring, Radicale on a free port, and the window tests'
# RealKeyringWindowTest saving the password after and during syncs, round after round.
# keyring_window.sh WINDOW_TESTS
source "$(dirname "$0")/servers.sh"
start_radicale
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export FB_KEYRING_SYNC_URL=$url FB_KEYRING_SYNC_USER=$user
export FB_KEYRING_SYNC_PASSWORD_FILE=$work/password
window_tests=$furrow # the first argument: here the window tests, not furrow
export window_tests
rc=0
out=$(dbus-run-session -- bash -c '
    eval "$(printf keyring-pw | gnome-keyring-daemon --unlock --components=secrets)"
    export GNOME_KEYRING_CONTROL
    "$window_tests" --gtest_filter="RealKeyringWindowTest.*" --gtest_also_run_disabled_tests
' 2>&1) || rc=$?
[ "$rc" = 0 ] || fail "the window tests ended with $rc: $out"
grep -q '\[  PASSED  \] 1 test' <<<"$out" || fail "the keyring test did not run: $out"
[ "${VERBOSE:-}" ] && printf "%s\n" "$out"
exit $status

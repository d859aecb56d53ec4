#!/usr/bin/env bash
# `cmake --install` into a fresh folder (with a space in its path) gives a program folder:
# the executable, its icon and a desktop entry pointing at both, and the companion command
# beside it, whose autostart entry the desktop accepts and which finds the calendar beside it;
# the companion, notify, sync and print modules beside them, with which furrow syncs with a
# real server and the window prints through Qt's print dialog (the notify module brings no
# libical and no network); without the sync module furrow says so in a line, and without the
# companion module it still lists the agenda and says so for the rest.
# Arguments: the cmake executable and the build folder.
set -euo pipefail
CMAKE=$1
BUILD=$2
WORK=$(mktemp -d /tmp/furrowbook-install.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/my apps/furrowbook"
source "$(dirname "$0")/../need.bash"
need desktop-file-validate

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$CMAKE" --install "$BUILD" --prefix "$PREFIX" >/dev/null
[ -x "$PREFIX/furrowbook" ] || fail "no executable"
[ -s "$PREFIX/furrowbook.svg" ] || fail "no icon"
entry="$PREFIX/furrowbook.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx "Exec=\"$PREFIX/furrowbook\"" "$entry" || fail "Exec line: $(grep ^Exec= "$entry")"
grep -qx "Icon=$PREFIX/furrowbook.svg" "$entry" || fail "Icon line: $(grep ^Icon= "$entry")"
grep -qx "Type=Application" "$entry" || fail "no Type line"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"

[ -x "$PREFIX/furrow" ] || fail "no companion command"
export HOME="$WORK/home"
mkdir -p "$HOME"
"$PREFIX/furrow" --install-autostart >/dev/null || fail "furrow --install-autostart failed"
autostart="$HOME/.config/autostart/furrow.desktop"
grep -qx "Exec=\"$PREFIX/furrow\" notify" "$autostart" || fail "autostart Exec line: $(grep ^Exec= "$autostart")"
desktop-file-validate "$autostart" || fail "the autostart entry does not validate"
status=0
"$PREFIX/furrow" open 30 2 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "furrow open 30 2 ended with $status, not the usage error 2"
# Installed beside the calendar, furrow works on its own program folder, with no hand-off
# file to tell it where the calendar is.
status=0
"$PREFIX/furrow" agenda >"$WORK/agenda.log" 2>&1 || status=$?
[ "$status" = 0 ] || fail "furrow agenda beside the calendar ended with $status: $(cat "$WORK/agenda.log")"
[ ! -e "$HOME/rmx_log.rmx" ] || fail "furrow agenda wrote a hand-off file"
# Without its companion module furrow still answers --version and agenda; everything else is
# one line naming the module, and the status of every failure.
for module in furrowbook-companion.so furrowbook-notify.so furrowbook-events.so; do
    [ -f "$PREFIX/$module" ] || fail "no $module"
done
# The notifier waits all day: its module brings neither libical nor the network with it.
notify_needs=$(ldd "$PREFIX/furrowbook-notify.so")
! grep -Ei "libical|Network|sqlite|secret" <<<"$notify_needs" ||
    fail "the notify module needs more than Qt Core and D-Bus"
mv "$PREFIX/furrowbook-companion.so" "$WORK/"
# An event of the program folder, read through the events module.
mkdir -p "$PREFIX/events"
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\nBEGIN:VEVENT\r\nUID:choir\r\nDTSTART:20261214T093000\r\nSUMMARY:Choir\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    >"$PREFIX/events/choir.ics"
status=0
"$PREFIX/furrow" agenda --from 2026-12-14 >"$WORK/agenda.log" 2>&1 || status=$?
rm -r "$PREFIX/events"
[ "$status" = 0 ] && [ "$(cat "$WORK/agenda.log")" = "2026-12-14  09:30  Choir" ] ||
    fail "furrow agenda without the companion module ended with $status: $(cat "$WORK/agenda.log")"
"$PREFIX/furrow" --version | grep -qx "furrow [0-9.]*" || fail "furrow --version without the companion module"
status=0
out=$("$PREFIX/furrow" --help 2>&1) || status=$?
mv "$WORK/furrowbook-companion.so" "$PREFIX/"
[ "$status" = 1 ] || fail "furrow --help without the companion module ended with $status: $out"
[ "$(grep -c . <<<"$out")" = 1 ] && grep -qF "furrowbook-companion.so" <<<"$out" ||
    fail "furrow --help without the companion module said: $out"

# The modules, loaded from the program folder when a sync or a print starts.
for module in furrowbook-sync.so furrowbook-print.so; do
    [ -f "$PREFIX/$module" ] || fail "no $module"
done
(
    source "$(dirname "$0")/../caldav/servers.sh" "$PREFIX/furrow"
    start_radicale
    "$python" "$here/local.py" new "$work/folder"
    sync_folder "$work/folder"
    [ "$rc" = 0 ] || { echo "FAIL: furrow sync from the program folder ended with $rc: $out" >&2; exit 1; }
    # Without its module: one line naming it, the status of every failure, nothing changed.
    mv "$PREFIX/furrowbook-sync.so" "$work/"
    sync_folder "$work/folder"
    mv "$work/furrowbook-sync.so" "$PREFIX/"
    [ "$rc" = 1 ] || { echo "FAIL: furrow sync without its module ended with $rc: $out" >&2; exit 1; }
    [ "$(grep -c . <<<"$out")" = 1 ] && grep -qF "furrowbook-sync.so" <<<"$out" ||
        { echo "FAIL: furrow sync without its module said: $out" >&2; exit 1; }
) || fail "sync from the program folder"
FB_MODULE_FOLDER_UNDER_TEST=$PREFIX "$BUILD/tests/fb_window_tests" \
    --gtest_filter='RealPrintDialogTest.*' >"$WORK/print.log" 2>&1 ||
    fail "printing through the installed print module: $(tail -20 "$WORK/print.log")"
echo "install: executable, icon, desktop entry, furrow with its autostart entry, and the companion, notify, sync and print modules in $PREFIX"

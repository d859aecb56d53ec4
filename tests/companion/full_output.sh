#!/usr/bin/env bash
# The real furrow with standard output on a full device: every verb that prints ends with
# status 1 and the system's reason instead of reporting success.
set -uo pipefail
furrow=$1
here=$(dirname "$0")
work=$(mktemp -d /tmp/furrowbook-full.XXXXXX)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home TZ=UTC
mkdir -p "$HOME"
status=0
[ -c /dev/full ] || { echo "this system has no /dev/full"; exit 0; }

/usr/bin/python3 "$here/../ical/day_files.py" fixture "$work/folder"
/usr/bin/python3 "$here/../ical/day_files.py" fixture "$work/empty"
rm -f "$work"/empty/*/*.rmd
"$furrow" export --folder "$work/folder" "$work/fixture.ics" >/dev/null

full() { # what, then the command line
    local what=$1
    shift
    "$@" >/dev/full 2>"$work/err"
    local got=$?
    local expected="furrow: cannot write to standard output: No space left on device"
    if [ "$got" != 1 ] || [ "$(cat "$work/err")" != "$expected" ]; then
        printf '%s > /dev/full: status %s, standard error:\n%s\n' "$what" "$got" "$(cat "$work/err")"
        status=1
    fi
}
full "--version" "$furrow" --version
full "--help" "$furrow" --help
full "agenda --help" "$furrow" agenda --help
# Yearly reminders of the fixture fall within any 366 days.
full "agenda" "$furrow" --folder "$work/folder" agenda --days 366
full "export -" "$furrow" export --folder "$work/folder" -
full "export FILE" "$furrow" export --folder "$work/folder" "$work/again.ics"
full "import" "$furrow" import --folder "$work/empty" "$work/fixture.ics"
full "--install-autostart" "$furrow" --install-autostart
exit $status

#!/usr/bin/env bash
# python-icalendar reads what `furrow export` writes of the fixture folder.
set -euo pipefail
furrow=$1
here=$(dirname "$0")
source "$here/../need.bash"
need python:icalendar
work=$(mktemp -d /tmp/furrowbook-ical.XXXXXX)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home TZ=UTC
mkdir -p "$HOME"

/usr/bin/python3 "$here/day_files.py" fixture "$work/folder"
"$furrow" export --folder "$work/folder" "$work/fixture.ics"
/usr/bin/python3 "$here/check_export.py" "$work/fixture.ics"

#!/usr/bin/env bash
# Real calendars from the test data of other iCalendar libraries (tests/data/ical-corpus):
# each imports into a fresh program folder, in Berlin and in New York, and `furrow agenda`
# then lists exactly the occurrences python3-recurring-ical-events finds in the same days,
# but for the dates EXCLUSIONS.tsv names with their reasons. The agenda is the same after
# export and import, and khal, holding each file, imports the export without doubling any.
set -euo pipefail
furrow=$1
here=$(dirname "$0")
corpus=$(cd "$here/../data/ical-corpus" && pwd)
source "$here/../need.bash"
source "$here/../khal.bash"
need python:recurring_ical_events khal
work=$(mktemp -d /tmp/furrowbook-corpus.XXXXXX)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
mkdir -p "$HOME"
zones=(Europe/Berlin America/New_York)
status=0

for zone in "${zones[@]}"; do mkdir -p "$work/${zone//\//_}"; done
/usr/bin/python3 "$here/corpus.py" expect "$corpus" "$work" "${zones[@]}"

# One folder per file and zone: import, list, export, import the export elsewhere, list.
# The two zones run side by side.
run_zone() { # ZONE
    local name from days out
    export TZ=$1
    while IFS=$'\t' read -r name from days; do
        [ "$from" = - ] && continue
        out=$work/${1//\//_}/$name
        mkdir -p "$out.folder" "$out.again.folder"
        "$furrow" --folder "$out.folder" import "$corpus/$name" >"$out.import" 2>&1 || true
        "$furrow" --folder "$out.folder" agenda --from "$from" --days "$days" >"$out.ours" 2>&1 ||
            echo "furrow agenda failed" >>"$out.ours"
        "$furrow" --folder "$out.folder" export "$out.export.ics" >/dev/null 2>&1 ||
            : >"$out.export.ics"
        "$furrow" --folder "$out.again.folder" import "$out.export.ics" >/dev/null 2>&1 || true
        "$furrow" --folder "$out.again.folder" agenda --from "$from" --days "$days" \
            >"$out.again" 2>&1 || echo "furrow agenda failed" >>"$out.again"
    done <"$work/windows.tsv"
}
pids=()
for zone in "${zones[@]}"; do
    run_zone "$zone" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

/usr/bin/python3 "$here/corpus.py" compare "$corpus" "$work" "${zones[@]}" || status=1

# khal holds each file, then imports furrow's export of it (made in Berlin) and holds no
# event twice.
export TZ=Europe/Berlin
mkdir -p "$work/khal"
khal_conf "$work/khal.conf" corpus "$work/khal" Europe/Berlin
# khal's warnings about the files themselves go to a log, shown when the check fails.
if ! /usr/bin/python3 "$here/corpus_khal.py" "$work/khal.conf" "$corpus" "$work/Europe_Berlin" \
    "$work/khal" 2>"$work/khal.log"; then
    cat "$work/khal.log"
    status=1
fi
exit $status

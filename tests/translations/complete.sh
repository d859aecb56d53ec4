#!/usr/bin/env bash
# Every language translates every text the code marks for translation: lupdate run over the
# sources into copies of the .ts files finds no text without its translation (unfinished) and
# no translation whose text left the code (vanished or obsolete).
# Usage: complete.sh LUPDATE SOURCE_FOLDER TS_FILE... -- LUPDATE_OPTION...
set -euo pipefail

lupdate=$1 sources=$2
shift 2
ts_files=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    ts_files+=("$1")
    shift
done
shift
work=$(mktemp -d /tmp/furrowbook-ts.XXXXXX)
trap 'rm -rf "$work"' EXIT

copies=()
for ts in "${ts_files[@]}"; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
done
"$lupdate" -silent "$@" "$sources" -ts "${copies[@]}"

status=0
for copy in "${copies[@]}"; do
    name=$(basename "$copy")
    # A translation that is empty, or leaves out or adds a %1, shows the English text or
    # loses the value it should name: such a translation is missing too.
    /usr/bin/python3 - "$copy" <<'PY' || { echo "FAIL: $name has translations that do not fit their texts"; status=1; }
import re, sys, xml.etree.ElementTree as ET
bad = 0
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        translation = message.find("translation")
        if translation.get("type") in ("unfinished", "vanished", "obsolete"):
            continue
        source = message.findtext("source")
        forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
        for text in forms:
            if not text.strip() and source.strip():
                print(f"  empty: {context.findtext('name')}: {source!r}")
                bad = 1
            elif sorted(set(re.findall(r"%\d", text))) != sorted(set(re.findall(r"%\d", source))):
                print(f"  placeholders differ: {context.findtext('name')}: {source!r} -> {text!r}")
                bad = 1
sys.exit(bad)
PY
done
for copy in "${copies[@]}"; do
    name=$(basename "$copy")
    grep -q '<message' "$copy" || { echo "FAIL: $name holds no text"; status=1; }
    # The source text of each entry left untranslated or no longer in the code.
    if grep -q 'type="\(unfinished\|vanished\|obsolete\)"' "$copy"; then
        echo "FAIL: $name is not up to date; run: cmake --build --preset debug --target update_translations"
        /usr/bin/python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    for message in context.iter("message"):
        kind = message.find("translation").get("type")
        if kind in ("unfinished", "vanished", "obsolete"):
            print(f"  {kind}: {context.findtext('name')}: {message.findtext('source')!r}")
PY
        status=1
    fi
done
exit $status

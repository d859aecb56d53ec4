"""khal holds each file of the corpus, then imports what furrow exported of it: no event may
be held twice. `khal import --batch` as khal's own command runs it, once per file, all in one
process (one khal start per file would take minutes).

  corpus_khal.py KHAL-CONF CORPUS OUT WORK   OUT/FILE.export.ics is furrow's export of FILE
"""

import os
import re
import sys

import icalendar
from khal import cli, controllers
from khal.settings import get_config


# The UID an export gives a record of the day files ("3-4-1-0@furrowbook").
DAY_RECORD_UID = re.compile(r"\d+-\d+-\d+-\d+@furrowbook")


def known_doubles(corpus):
    """Files whose day-file records EXCLUSIONS.tsv lets khal hold twice ("*" for all)."""
    names = set()
    with open(os.path.join(corpus, "EXCLUSIONS.tsv"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if not line.startswith("#") and len(fields) == 6 and fields[1] == "khal":
                names.add(fields[0])
    return names


def held(vdir):
    """(SUMMARY, DTSTART as written) of each event khal holds, and the items that hold them."""
    events, items = [], set()
    for item in os.listdir(vdir):
        if not item.endswith(".ics"):
            continue
        items.add(item)
        with open(os.path.join(vdir, item), "rb") as f:
            for event in icalendar.Calendar.from_ical(f.read()).walk("VEVENT"):
                start = event.get("DTSTART")
                events.append((str(event.get("SUMMARY", "")), start.to_ical() if start else b"",
                               item, str(event.get("UID", ""))))
    return events, items


def main(conf_path, corpus, out, work):
    # A scratch calendar needs no durability: without a sync per written item and with the
    # cache in memory, a few hundred imports take seconds, not minutes.
    os.fsync = lambda fd: None
    conf = get_config(conf_path)
    known = known_doubles(corpus)
    failures = checked = excused = 0
    for name in sorted(os.listdir(corpus)):
        export = os.path.join(out, name + ".export.ics")
        if not name.endswith(".ics") or not os.path.exists(export):
            continue
        vdir = os.path.join(work, name)
        os.makedirs(vdir)
        conf["calendars"]["corpus"]["path"] = vdir
        conf["sqlite"]["path"] = ":memory:"
        collection = cli.build_collection(conf, None)
        with open(os.path.join(corpus, name), encoding="utf-8", errors="replace") as f:
            original = f.read()
        try:
            controllers.import_ics(collection, conf, original, batch=True)
            refused = None
        except Exception as e:  # it holds what it read before: only that can be doubled
            refused = e
        before, items = held(vdir)
        if not before:
            continue
        with open(export, encoding="utf-8") as f:
            exported = f.read()
        try:
            controllers.import_ics(collection, conf, exported, batch=True)
        except Exception as e:
            # What khal refuses in the file it may refuse in the export as well.
            if refused is None:
                failures += 1
                print(f"{name}: khal cannot import furrow's export: {type(e).__name__}: {e}")
            continue
        checked += 1
        after, _ = held(vdir)
        keys = {(summary, start) for summary, start, _, _ in before}
        for summary, start, item, uid in after:
            if item not in items and (summary, start) in keys:
                if DAY_RECORD_UID.fullmatch(uid) and ("*" in known or name in known):
                    excused += 1
                    continue
                failures += 1
                print(f"{name}: khal holds {summary!r} ({start.decode()}) twice after "
                      f"importing furrow's export (a new item {item})")
    print(f"khal: {checked} files held and imported again, {failures} faults"
          + (f", {excused} events of the day files held twice (EXCLUSIONS.tsv)" if excused else ""))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))

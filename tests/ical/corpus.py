"""The corpus check's python side: what python3-recurring-ical-events lists of each file, and
the comparison with what `furrow agenda` listed.

  corpus.py expect CORPUS OUT ZONE...   writes OUT/windows.tsv (file, first day, days) and
                                        OUT/ZONE/FILE.theirs, one process for every file
  corpus.py compare CORPUS OUT ZONE...  reads OUT/ZONE/FILE.ours (and .again, the agenda after
                                        export and import), prints every difference that
                                        CORPUS/EXCLUSIONS.tsv does not name, exits 1 on any

Both sides become lines "YYYY-MM-DD HH:MM TITLE" (or "YYYY-MM-DD TITLE" for a day without a
time), as the agenda lists them: a timed event on its start's local day, an all-day event on
each of its days, cancelled events and dates left out.
"""

import datetime
import os
import re
import sys
import zoneinfo

import icalendar
import recurring_ical_events

# The agenda lists at most a year (366 days) at once: a file's window starts two days before
# its first start and ends a week after its last, or a year on when something repeats.
MOST_DAYS = 366


def read_calendars(path):
    with open(path, "rb") as f:
        data = f.read()
    calendars = icalendar.Calendar.from_ical(data, multiple=True)
    return [c for c in calendars if c.name == "VCALENDAR"]


def as_date(value):
    if isinstance(value, datetime.datetime):
        return value.date()
    return value


def window_of(calendars):
    """The first day and number of days that cover a file's events."""
    starts, repeats = [], False
    for calendar in calendars:
        for event in calendar.walk("VEVENT"):
            for name in ("DTSTART", "RECURRENCE-ID"):
                if name in event:
                    starts.append(as_date(event[name].dt))
            rdates = event.get("RDATE", [])
            for rdate in rdates if isinstance(rdates, list) else [rdates]:
                for value in rdate.dts:  # a date, a date-time or a period (start, end)
                    dt = value.dt[0] if isinstance(value.dt, tuple) else value.dt
                    starts.append(as_date(dt))
            repeats = repeats or "RRULE" in event or "RDATE" in event
    if not starts:
        return None
    first = min(starts) - datetime.timedelta(days=2)
    days = (max(starts) - first).days + 7
    if repeats:
        days = MOST_DAYS
    return first, min(days, MOST_DAYS)


def text_of(value):
    """A title as the agenda shows it: controls as spaces, runs of spaces as one."""
    text = re.sub(r"[\x00-\x1f\x7f\x80-\x9f]", " ", str(value))
    return re.sub(r" +", " ", text).strip()


def lines_of(calendars, zone, first, days):
    last = first + datetime.timedelta(days=days - 1)
    local = zoneinfo.ZoneInfo(zone)
    out = []
    # A margin of two days either side: a start elsewhere may fall in the range here.
    looked_from = first - datetime.timedelta(days=2)
    looked_to = last + datetime.timedelta(days=3)
    for calendar in calendars:
        for event in recurring_ical_events.of(calendar).between(looked_from, looked_to):
            if str(event.get("STATUS", "")).upper() == "CANCELLED":
                continue
            title = text_of(event.get("SUMMARY", ""))
            start = event["DTSTART"].dt
            if isinstance(start, datetime.datetime):
                if start.tzinfo is not None:
                    start = start.astimezone(local)
                dates = [(start.date(), start.strftime("%H:%M"))]
            else:
                end = event["DTEND"].dt if "DTEND" in event else start
                spanned = max(1, (as_date(end) - start).days)
                dates = [(start + datetime.timedelta(days=i), None) for i in range(spanned)]
            for day, time in dates:
                if first <= day <= last:
                    out.append(f"{day} {time} {title}" if time else f"{day} {title}")
    return sorted(out)


def ours_of(path):
    """The agenda's lines: "YYYY-MM-DD  HH:MM  TITLE", five spaces for no time."""
    out = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            day, time, title = line[:10], line[12:17].strip(), text_of(line[19:])
            out.append(f"{day} {time} {title}" if time else f"{day} {title}")
    return sorted(out)


def expect(corpus, out, zones):
    with open(os.path.join(out, "windows.tsv"), "w") as windows:
        for name in sorted(os.listdir(corpus)):
            if not name.endswith(".ics"):
                continue
            try:
                calendars = read_calendars(os.path.join(corpus, name))
                window = window_of(calendars)
            except Exception as e:  # the library cannot read it: named in the comparison
                window, calendars = None, e
            if window is None:
                windows.write(f"{name}\t-\t-\n")
                continue
            first, days = window
            windows.write(f"{name}\t{first}\t{days}\n")
            for zone in zones:
                try:
                    lines = lines_of(calendars, zone, first, days)
                except Exception as e:
                    lines = [f"recurring-ical-events failed: {type(e).__name__}: {e}"]
                with open(os.path.join(out, zone.replace("/", "_"), name + ".theirs"), "w",
                          encoding="utf-8") as f:
                    f.writelines(line + "\n" for line in lines)


def read_exclusions(corpus):
    """(file, zone, date, title) -> reason; "*" stands for any."""
    rows = {}
    with open(os.path.join(corpus, "EXCLUSIONS.tsv"), encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 6:
                sys.exit(f"EXCLUSIONS.tsv: six fields wanted: {line!r}")
            name, zone, date, title, kind, reason = fields
            # zone "khal" names what corpus_khal.py lets pass, for one file or every one.
            if not (name == "*" and zone == "khal") and not os.path.exists(
                    os.path.join(corpus, name)):
                sys.exit(f"EXCLUSIONS.tsv names a file the corpus lacks: {name}")
            if kind not in ("ambiguity", "library", "ours"):
                sys.exit(f"EXCLUSIONS.tsv: kind is ambiguity, library or ours: {line!r}")
            rows[(name, zone, date, title)] = reason
    return rows


def excluded(rows, name, zone, line):
    day, rest = line[:10], line[11:]
    title = rest[6:] if re.match(r"\d\d:\d\d ", rest) else rest
    for key in ((name, z, d, t) for z in (zone, "*") for d in (day, "*") for t in (title, "*")):
        if key in rows:
            return True
    return False


def compare(corpus, out, zones):
    rows = read_exclusions(corpus)
    windows = {}
    with open(os.path.join(out, "windows.tsv")) as f:
        for line in f:
            name, first, days = line.rstrip("\n").split("\t")
            windows[name] = (first, days)
    failures = compared = 0
    whole = {key[0] for key in rows if key[1:] == ("*", "*", "*")}
    for name in sorted(windows):
        if windows[name][0] == "-":
            if name not in whole:
                print(f"{name}: recurring-ical-events finds no event to compare with")
                failures += 1
            continue
        agreeing = 0
        for zone in zones:
            base = os.path.join(out, zone.replace("/", "_"), name)
            with open(base + ".theirs", encoding="utf-8") as f:
                all_theirs = [line.rstrip("\n") for line in f]
            listed = ours_of(base + ".ours")
            agreeing += listed == all_theirs
            theirs = [line for line in all_theirs if not excluded(rows, name, zone, line)]
            ours = [line for line in listed if not excluded(rows, name, zone, line)]
            # Export then import is ours alone: no exclusion applies.
            again = ours_of(base + ".again")
            compared += 1
            if ours != theirs:
                failures += 1
                print(f"{name} in {zone}, from {windows[name][0]} for {windows[name][1]} days "
                      f"(< furrow agenda, > recurring-ical-events):")
                for line in sorted(set(ours) - set(theirs)):
                    print(f"  < {line}")
                for line in sorted(set(theirs) - set(ours)):
                    print(f"  > {line}")
                if set(ours) == set(theirs):
                    print("  (the same lines, listed a different number of times)")
            if again != listed:
                failures += 1
                print(f"{name} in {zone}: the agenda after export and import differs "
                      f"(< before, > after):")
                for line in sorted(set(listed) ^ set(again)):
                    print(f"  {'<' if line in listed else '>'} {line}")
        # A fault fixed since its row was written: the row can go.
        if agreeing == len(zones) and any(key[0] == name for key in rows):
            print(f"note: {name} agrees without its rows in EXCLUSIONS.tsv; remove them")
    print(f"{compared} comparisons of {len(windows)} files ({len(windows) - len(whole)} not "
          f"excluded whole), {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    mode, corpus, out, *zones = sys.argv[1:]
    if mode == "expect":
        expect(corpus, out, zones)
    else:
        sys.exit(compare(corpus, out, zones))

#!/usr/bin/python3
# Writes the phone-style calendar the first-minute benchmarks measure, as one file to import
# and as a folder of one file per event (what a phone keeps on a server, and a vdir).
"""Make a phone's calendar: by default 10,000 events around today, 300 of them weekly or
monthly series, titles in Cyrillic, Polish and Chinese, and two in three events at a time of
day in a named zone whose VTIMEZONE block travels with them, as phones send them.

  phone_calendar.py --ics phone.ics            one VCALENDAR with every event
  phone_calendar.py --vdir DIR                 DIR/<uid>.ics, one event (and its zone) each

The same arguments always give the same bytes (--today fixes the dates)."""

import argparse
import datetime
import os

# Each zone's block as phones send it: the rules, not a list of changes.
ZONES = {
    "Europe/Warsaw": ("+0100", "+0200", "CET", "CEST"),
    "Europe/Kyiv": ("+0200", "+0300", "EET", "EEST"),
}
SHANGHAI = (
    "BEGIN:VTIMEZONE\r\nTZID:Asia/Shanghai\r\nBEGIN:STANDARD\r\nTZOFFSETFROM:+0800\r\n"
    "TZOFFSETTO:+0800\r\nTZNAME:CST\r\nDTSTART:19700101T000000\r\nEND:STANDARD\r\n"
    "END:VTIMEZONE\r\n"
)
TITLES = [
    "Планёрка",
    "Spotkanie zespołu",
    "会议",
    "День рождения",
    "Wizyta u lekarza",
    "项目评审",
]


def zone_block(tzid):
    if tzid == "Asia/Shanghai":
        return SHANGHAI
    standard, daylight, std_name, day_name = ZONES[tzid]
    return (
        f"BEGIN:VTIMEZONE\r\nTZID:{tzid}\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:{standard}\r\n"
        f"TZOFFSETTO:{daylight}\r\nTZNAME:{day_name}\r\nDTSTART:19700329T020000\r\n"
        "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\nBEGIN:STANDARD\r\n"
        f"TZOFFSETFROM:{daylight}\r\nTZOFFSETTO:{standard}\r\nTZNAME:{std_name}\r\n"
        "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
        "END:VTIMEZONE\r\n"
    )


def events(count, series, today):
    """(uid, tzid or None, VEVENT text) for each event, in a fixed order."""
    every = max(1, count // series) if series else 0
    for i in range(count):
        uid = f"phone-{i}@bench"
        day = today + datetime.timedelta(days=-540 + (i * 7919) % 1095)
        title = f"{TITLES[i % len(TITLES)]} {i}"
        lines = [f"UID:{uid}", "DTSTAMP:20260101T000000Z"]
        tzid = None
        if i % 3 == 0:
            end = day + datetime.timedelta(days=1)
            lines.append(f"DTSTART;VALUE=DATE:{day:%Y%m%d}")
            lines.append(f"DTEND;VALUE=DATE:{end:%Y%m%d}")
        else:
            tzid = ["Europe/Warsaw", "Europe/Kyiv", "Asia/Shanghai"][(i // 3) % 3]
            minute = 7 * 60 + (i * 37) % (12 * 60)
            start = f"{day:%Y%m%d}T{minute // 60:02d}{minute % 60:02d}00"
            end_minute = minute + 30
            end = f"{day:%Y%m%d}T{end_minute // 60:02d}{end_minute % 60:02d}00"
            lines.append(f"DTSTART;TZID={tzid}:{start}")
            lines.append(f"DTEND;TZID={tzid}:{end}")
        if every and i % every == 0 and i // every < series:
            if (i // every) % 2 == 0:
                weekday = ["MO", "TU", "WE", "TH", "FR", "SA", "SU"][day.weekday()]
                lines.append(f"RRULE:FREQ=WEEKLY;BYDAY={weekday}")
            else:
                lines.append("RRULE:FREQ=MONTHLY;COUNT=24")
        lines.append(f"SUMMARY:{title}")
        yield uid, tzid, "BEGIN:VEVENT\r\n" + "\r\n".join(lines) + "\r\nEND:VEVENT\r\n"


HEAD = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//bench//EN\r\n"
TAIL = "END:VCALENDAR\r\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--ics", help="write every event into this one file")
    parser.add_argument("--vdir", help="write one file per event into this folder")
    parser.add_argument("--count", type=int, default=10000)
    parser.add_argument("--series", type=int, default=300)
    parser.add_argument("--today", type=datetime.date.fromisoformat,
                        default=datetime.date.today())
    args = parser.parse_args()
    if not args.ics and not args.vdir:
        parser.error("give --ics FILE, --vdir DIR or both")
    made = list(events(args.count, args.series, args.today))
    if args.ics:
        used = sorted({tzid for _, tzid, _ in made if tzid})
        with open(args.ics, "w", encoding="utf-8", newline="") as out:
            out.write(HEAD + "".join(zone_block(z) for z in used))
            out.write("".join(body for _, _, body in made) + TAIL)
    if args.vdir:
        os.makedirs(args.vdir, exist_ok=True)
        for uid, tzid, body in made:
            with open(os.path.join(args.vdir, uid + ".ics"), "w", encoding="utf-8",
                      newline="") as out:
                out.write(HEAD + (zone_block(tzid) if tzid else "") + body + TAIL)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Reads an export of the fixture folder with python-icalendar, a parser of its own, and
checks each event's summary, start, rule and alarm."""
import sys
from datetime import date, datetime, timedelta

from icalendar import Calendar

YEARLY = {"FREQ": ["YEARLY"]}
EXPECTED = [
    ("7.5:0 Invalid time", date(2011, 1, 1), None, False),
    ("Leap day", date(2008, 2, 29), YEARLY, False),
    ("Leap dinner", datetime(2012, 2, 29, 19, 0), None, True),
    ("Café crème €5, œuvre", date(2011, 3, 5), None, False),
    ("Dentist", datetime(2010, 9, 14, 10, 30), None, True),
    ("Rent", date(2010, 9, 14), None, False),
    ("Birthday", datetime(2009, 9, 14, 7, 5), YEARLY, True),
]

calendar = Calendar.from_ical(open(sys.argv[1], "rb").read())
problems = []
if "Furrowbook" not in str(calendar.get("PRODID")) or str(calendar.get("VERSION")) != "2.0":
    problems.append("PRODID or VERSION")
events = calendar.walk("VEVENT")
found = []
for event in events:
    start = event.decoded("DTSTART")
    if isinstance(start, datetime) and start.tzinfo is not None:
        problems.append(f"{event.get('SUMMARY')}: a time in a zone, not the local clock")
    rule = event.get("RRULE")
    alarms = event.walk("VALARM")
    for alarm in alarms:
        if str(alarm.get("ACTION")) != "DISPLAY" or alarm.decoded("TRIGGER") != timedelta(0):
            problems.append(f"{event.get('SUMMARY')}: alarm not shown at the start")
    found.append((str(event.get("SUMMARY")), start, dict(rule) if rule else None, bool(alarms)))
if found != EXPECTED:
    problems.append("events:\n  " + "\n  ".join(map(repr, found)))
if len({str(e.get("UID")) for e in events}) != len(events):
    problems.append("UIDs are not unique")
if problems:
    print("python-icalendar read the export otherwise:\n" + "\n".join(problems))
    sys.exit(1)
print(f"python-icalendar read {len(events)} events as expected")

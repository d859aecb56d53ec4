#!/usr/bin/python3
"""The phone: another CalDAV client (python3-caldav) on the same collection.

phone.py URL [--user U --password P] list | add UID SUMMARY START [RRULE] | change UID SUMMARY
    | delete UID | etags | href UID | retitle UID SUMMARY
list prints one line per event, sorted: UID|SUMMARY|START|RRULE. etags prints href ETag lines.
href prints the resource's URL; retitle replaces the event's first SUMMARY line alone.
"""
import argparse
import re

import caldav

ap = argparse.ArgumentParser()
ap.add_argument("url")
ap.add_argument("--user")
ap.add_argument("--password")
ap.add_argument("--ca")
ap.add_argument("verb")
ap.add_argument("args", nargs="*")
a = ap.parse_args()
client = caldav.DAVClient(url=a.url, username=a.user, password=a.password,
                          ssl_verify_cert=a.ca if a.ca else True)
cal = caldav.Calendar(client=client, url=a.url)


def ics(uid, summary, start, rrule=None):
    dt = f"DTSTART;VALUE=DATE:{start}" if len(start) == 8 else f"DTSTART:{start}"
    return ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\n"
            f"UID:{uid}\r\nDTSTAMP:20261213T000000Z\r\n{dt}\r\n"
            + (f"RRULE:{rrule}\r\n" if rrule else "")
            + f"SUMMARY:{summary}\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")


if a.verb == "list":
    lines = []
    for ev in cal.events() + cal.todos(include_completed=True):
        for c in ev.icalendar_instance.walk():
            if c.name not in ("VEVENT", "VTODO"):
                continue
            start = c["DTSTART"].to_ical().decode() if "DTSTART" in c else ""
            rrule = c["RRULE"].to_ical().decode() if "RRULE" in c else ""
            lines.append(f"{c['UID']}|{c.get('SUMMARY', '')}|{start}|{rrule}")
    print("\n".join(sorted(lines)))
elif a.verb == "summaries":
    lines = []
    for ev in cal.events():
        for c in ev.icalendar_instance.walk("VEVENT"):
            lines.append(f"{c.get('SUMMARY', '')}|{c['DTSTART'].to_ical().decode()}")
    print("\n".join(sorted(lines)))
elif a.verb == "etags":
    for ev in cal.events():
        ev.load()
        print(ev.url.path, ev.props.get("{DAV:}getetag", ""))
elif a.verb == "add":
    cal.save_event(ics(*a.args))
elif a.verb == "put":  # UID FILE: a whole resource as written elsewhere
    cal.save_event(open(a.args[1], encoding="utf-8").read())
elif a.verb == "change":
    ev = cal.event_by_uid(a.args[0])
    ev.vobject_instance.vevent.summary.value = a.args[1]
    ev.save()
elif a.verb == "href":  # UID: the resource's URL
    print(cal.event_by_uid(a.args[0]).url)
elif a.verb == "retitle":  # UID SUMMARY: the event's SUMMARY replaced, every other byte kept
    ev = cal.event_by_uid(a.args[0])
    data = ev.data
    at = data.index("\nSUMMARY:") + 1  # the event's own, before any alarm's
    end = data.index("\n", at)
    end -= data[end - 1] == "\r"
    ev.data = data[:at] + "SUMMARY:" + a.args[1] + data[end:]
    ev.save()
elif a.verb == "delete":
    cal.event_by_uid(a.args[0]).delete()
else:
    raise SystemExit(f"unknown verb {a.verb}")

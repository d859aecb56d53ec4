#!/usr/bin/python3
"""The laptop side of the sync tests: day files written as the calendar writes them.

local.py new FOLDER                          the twelve month folders
local.py add FOLDER MONTH DAY YEAR TEXT [TIME] [yearly]
local.py edit FOLDER MONTH DAY N TEXT        rewrite the text of record N (from 1)
local.py blank FOLDER MONTH DAY N            blank record N as a delete does
local.py time FOLDER MONTH DAY N HH:MM        rewrite the time of record N
local.py remove-day FOLDER MONTH DAY         remove the day file as the calendar does, noting it
local.py many FOLDER COUNT                   COUNT reminders over the year (timed, untimed,
                                             yearly), as a long upload or a benchmark wants
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ical"))
from day_files import LENGTH, record  # noqa: E402


def day_file(folder, month, day):
    return os.path.join(folder, str(month), f"{day}.rmd")


def rewrite(folder, month, day, n, new):
    path = day_file(folder, month, day)
    data = bytearray(open(path, "rb").read())
    at = (int(n) - 1) * LENGTH
    data[at:at + LENGTH] = new(bytes(data[at:at + LENGTH]))
    with open(path, "wb") as f:
        f.write(data)


def main(verb, folder, *args):
    if verb == "new":
        for month in range(1, 13):
            os.makedirs(os.path.join(folder, str(month)), exist_ok=True)
    elif verb == "add":
        month, day, year, text = int(args[0]), int(args[1]), int(args[2]), args[3]
        time = args[4] if len(args) > 4 and args[4] != "-" else ""
        yearly = len(args) > 5 and args[5] == "yearly"
        with open(day_file(folder, month, day), "ab") as f:
            f.write(record(text, year, yearly=yearly, time=time))
    elif verb == "edit":
        rewrite(folder, args[0], args[1], args[2],
                lambda old: args[3].encode("cp1252")[:160].ljust(160, b" ") + old[160:])
    elif verb == "blank":
        rewrite(folder, args[0], args[1], args[2], lambda old: b" " * 160 + old[160:164] + b"\0\0" + old[166:170] + b" " * 5)
    elif verb == "time":
        rewrite(folder, args[0], args[1], args[2],
                lambda old: old[:170] + args[3].encode("ascii")[:5].ljust(5, b" "))
    elif verb == "remove-day":
        os.remove(day_file(folder, args[0], args[1]))
        with open(os.path.join(folder, ".removed-days"), "a") as f:
            f.write(f"{args[0]}/{args[1]}.rmd\n")
    elif verb == "many":
        count = int(args[0])
        days = [(m, d) for m in range(1, 13) for d in range(1, 29)]
        files = {}
        for i in range(count):
            month, day = days[i % len(days)]
            time = f"{8 + i % 10:02d}:{(i * 7) % 60:02d}" if i % 3 else ""
            files.setdefault((month, day), []).append(
                record(f"Reminder {i + 1}", 2017 + i % 10, yearly=i % 11 == 0, time=time))
        for (month, day), records in files.items():
            with open(day_file(folder, month, day), "ab") as f:
                f.write(b"".join(records))
    else:
        raise SystemExit(f"unknown verb {verb}")


if __name__ == "__main__":
    main(*sys.argv[1:])

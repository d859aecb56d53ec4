#!/usr/bin/python3
"""Day files for the iCalendar peer checks, as 175-byte records.

day_files.py fixture FOLDER  writes the fixture program folder: one-day reminders with and
    without a time, yearly ones, 29 February, Windows-1252 letters, a time no clock shows,
    a blanked slot and empty texts (one with a time), which the export leaves out.
day_files.py show FOLDER     prints every whole record of every day file, one line each:
    MONTH/DAY.rmd YEAR once|yearly [TIME] TEXT, times and texts trimmed.
day_files.py edit FOLDER MONTH DAY N TEXT [TIME]  gives record N of that day file a new
    text (and time), in its place, as Edit Reminder does.
"""
import os
import struct
import sys

LENGTH = 175


def record(text, year, yearly=False, time=""):
    raw = text.encode("cp1252")[:160].ljust(160, b" ")
    fields = struct.pack("<hhhhh", 0, 0, year, -1 if yearly else 0, -1 if time else 0)
    return raw + fields + time.encode("cp1252")[:5].ljust(5, b" ")


def blanked(text):
    return b" " * 160 + record(text, 0)[160:]


FIXTURE = {
    (9, 14): [record("Dentist", 2010, time="10:30"), blanked("Gone"), record("Rent", 2010),
              record("Birthday", 2009, yearly=True, time="07:05")],
    (2, 29): [record("Leap day", 2008, yearly=True), record("Leap dinner", 2012, time="19:00")],
    (3, 5): [record("Café crème €5, œuvre", 2011)],
    (1, 1): [record("Invalid time", 2011, time="7.5:0"), record("", 2011),
             record("  ", 2011, time="08:00")],
}


def write_fixture(folder):
    for month in range(1, 13):
        os.makedirs(os.path.join(folder, str(month)), exist_ok=True)
    for (month, day), records in FIXTURE.items():
        with open(os.path.join(folder, str(month), f"{day}.rmd"), "wb") as f:
            f.write(b"".join(records))


def show(folder):
    for month in range(1, 13):
        for day in range(1, 32):
            path = os.path.join(folder, str(month), f"{day}.rmd")
            if not os.path.exists(path):
                continue
            data = open(path, "rb").read()
            for at in range(0, len(data) - len(data) % LENGTH, LENGTH):
                r = data[at:at + LENGTH]
                _, _, year, yearly, _ = struct.unpack("<hhhhh", r[160:170])
                text = r[:160].decode("cp1252").strip(" ")
                time = r[170:175].decode("cp1252").strip(" ")
                kind = "yearly" if yearly == -1 else "once"
                print(" ".join(p for p in (f"{month}/{day}.rmd", str(year), kind, time, text) if p))


def edit(folder, month, day, n, text, time=""):
    path = os.path.join(folder, month, f"{day}.rmd")
    data = bytearray(open(path, "rb").read())
    at = (int(n) - 1) * LENGTH
    old = data[at:at + LENGTH]
    _, _, year, yearly, _ = struct.unpack("<hhhhh", old[160:170])
    data[at:at + LENGTH] = record(text, year, yearly == -1, time)
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    if sys.argv[1] == "edit":
        edit(*sys.argv[2:])
    else:
        {"fixture": write_fixture, "show": show}[sys.argv[1]](sys.argv[2])

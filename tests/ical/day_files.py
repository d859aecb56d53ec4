#!/usr/bin/python3
"""Day files for the iCalendar peer checks, as 175-byte records.

day_files.py fixture FOLDER  writes the fixture program folder: one-day reminders with and
    without a time, yearly ones, 29 February, Windows-1252 letters, a time no clock shows
    and a blanked slot.
day_files.py show FOLDER     prints every whole record of every day file, one line each:
    MONTH/DAY.rmd YEAR once|yearly [TIME] TEXT, times and texts trimmed.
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
    (1, 1): [record("Invalid time", 2011, time="7.5:0")],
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


if __name__ == "__main__":
    {"fixture": write_fixture, "show": show}[sys.argv[1]](sys.argv[2])

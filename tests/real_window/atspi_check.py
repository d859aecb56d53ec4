#!/usr/bin/python3
"""Through AT-SPI, as a screen reader would: finds the running program, checks that its
"Reminders" list holds the expected entry and that the calendar names the day as one with
reminders, presses "Set Reminder", and checks that the list then holds one more entry.
Arguments: application name, expected reminder text, day of the month."""
import sys
import time

import pyatspi


def find_application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"no accessible application named {name!r}")


def find(root, role, name):
    found = pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)
    if found is None:
        sys.exit(f"no {pyatspi.Role(role)} named {name!r}")
    return found


def entries(lst):
    return [lst.getChildAtIndex(i).name.strip() for i in range(lst.childCount)]


def wait_for(condition, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "click"):
        if wanted in names:
            return action.doAction(names.index(wanted))
    return action.doAction(0)


def main():
    app_name, expected, day = sys.argv[1], sys.argv[2], sys.argv[3]
    app = find_application(app_name)
    reminders = find(app, pyatspi.ROLE_LIST, "Reminders")
    find(app, pyatspi.ROLE_LIST, "Reminder times")
    if not wait_for(lambda: expected in entries(reminders)):
        sys.exit(f"the Reminders list holds {entries(reminders)!r}, not {expected!r}")
    calendar = pyatspi.findDescendant(app, lambda a: a.name == "Calendar")
    if calendar is None:
        sys.exit("no accessible named 'Calendar'")
    marked = calendar.description.removeprefix("Days with reminders: ").split(", ")
    if day not in marked:
        sys.exit(f"the calendar's description {calendar.description!r} does not name day {day}")
    before = len(entries(reminders))

    if not press(find(app, pyatspi.ROLE_PUSH_BUTTON, "Set Reminder")):
        sys.exit("pressing Set Reminder failed")
    if not wait_for(lambda: len(entries(reminders)) == before + 1):
        sys.exit(f"after Set Reminder the list holds {entries(reminders)!r}")
    print(f"AT-SPI: {calendar.description!r}; Reminders list {entries(reminders)!r}; "
          "Set Reminder pressed")


if __name__ == "__main__":
    main()

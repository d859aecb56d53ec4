// What the default-reminders command needs from the window that holds the entry panel.
#pragma once

#include <QString>

namespace fb {

// The preferences window drives the main window's entry panel and calendar through this,
// exactly as a user would, without knowing the main window itself.
class ReminderEntryPanel {
public:
    virtual ~ReminderEntryPanel() = default;

    // Selects "Yearly Event".
    virtual void SelectYearlyEvent() = 0;
    // Checks or unchecks "Include Time of Reminder", enabling or disabling the time boxes.
    virtual void SetIncludeTime(bool include) = 0;
    // Sets one part of the calendar's date; the other parts stay as displayed.
    virtual void SetCalendarDay(int day) = 0;
    virtual void SetCalendarMonth(int month) = 0;
    virtual void SetReminderText(const QString &text) = 0;
    // Stores the panel's reminder for the displayed date, as the Set Reminder button does.
    virtual void SetReminder() = 0;
    // Moves the calendar to today and lists that day.
    virtual void GetDayMonthYear() = 0;
    // The changes between these two are one step for Undo, named `name`.
    virtual void BeginChangeGroup(const QString &name) { (void)name; }
    virtual void EndChangeGroup() {}

protected:
    ReminderEntryPanel() = default;
    ReminderEntryPanel(const ReminderEntryPanel &) = default;
    ReminderEntryPanel &operator=(const ReminderEntryPanel &) = default;
};

} // namespace fb

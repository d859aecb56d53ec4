// What the entry panel and the edit window share: the time checks and the record typed in.
#pragma once

#include "storage/reminder_record.h"

class QLineEdit;
class QString;

namespace fb {

class Messages;

// Whether the hour and minute boxes hold numbers a reminder accepts, and together, without
// the spaces around each, fit the time field; otherwise tells the user why, the hour before
// the minute. Only the upper bounds matter: negative values pass.
bool TimeAccepted(Messages &messages, const QLineEdit &hour, const QLineEdit &minute);

// The record that a form's text, kind and time describe for a reminder of `year`. The
// time is kept as typed ("9:5", "-1:05"), not normalised, only without the spaces around
// hour and minute.
ReminderRecord TypedReminder(const QString &text, bool yearly, bool includeTime,
                             const QString &hour, const QString &minute, int year);

} // namespace fb

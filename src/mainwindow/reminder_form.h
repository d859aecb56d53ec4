// What the entry panel and the edit window share: the time checks and the record typed in.
#pragma once

#include "storage/reminder_record.h"

class QLineEdit;
class QString;

namespace fb {

class Messages;

// Whether the hour and minute boxes hold numbers a reminder accepts; otherwise tells the
// user why, the hour before the minute. Only the upper bounds matter: negative values pass.
bool TimeAccepted(Messages &messages, const QLineEdit &hour, const QLineEdit &minute);

// The record that a form's text, kind and time describe for a reminder of `year`. The
// time is kept as typed, not normalised; the store cuts it to the field's width.
ReminderRecord TypedReminder(const QString &text, bool yearly, bool includeTime,
                             const QString &hour, const QString &minute, int year);

} // namespace fb

// What the entry panel and the edit window share: the time checks and the record typed in.
#include "reminder_form.h"

#include "storage/number_text.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace fb {
namespace {

// Whether one of the time boxes holds a number no greater than `highest`; tells the user
// why not otherwise.
bool timePartAccepted(Messages &messages, const QLineEdit &box, double highest,
                      const QString &notNumber, const QString &tooLarge) {
    const std::optional<double> value = readNumber(box.text().toStdString());
    if (!value) {
        messages.inform(notNumber);
        return false;
    }
    if (*value > highest) {
        messages.inform(tooLarge);
        return false;
    }
    return true;
}

} // namespace

bool TimeAccepted(Messages &messages, const QLineEdit &hour, const QLineEdit &minute) {
    return timePartAccepted(messages, hour, 23,
                            QCoreApplication::translate("fb::ReminderForm",
                                                        "The reminder hour must be a number."),
                            QCoreApplication::translate("fb::ReminderForm",
                                                        "The reminder hour must be under 24.")) &&
           timePartAccepted(messages, minute, 59,
                            QCoreApplication::translate("fb::ReminderForm",
                                                        "The reminder minute must be a number."),
                            QCoreApplication::translate("fb::ReminderForm",
                                                        "The reminder minute must be under 60."));
}

ReminderRecord TypedReminder(const QString &text, bool yearly, bool includeTime,
                             const QString &hour, const QString &minute, int year) {
    ReminderRecord record;
    record.text = text.toStdString();
    record.year = static_cast<std::int16_t>(year);
    record.yearly = toFlag(yearly);
    record.includeTime = toFlag(includeTime);
    if (includeTime)
        record.time = (hour + QLatin1Char(':') + minute).toStdString();
    return record;
}

} // namespace fb

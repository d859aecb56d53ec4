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

// Hour and minute without the spaces around them, joined at the colon.
std::string typedTime(const QString &hour, const QString &minute) {
    return std::string(trimSpaces(hour.toStdString())) + ':' +
           std::string(trimSpaces(minute.toStdString()));
}

} // namespace

bool TimeAccepted(Messages &messages, const QLineEdit &hour, const QLineEdit &minute) {
    if (!timePartAccepted(
            messages, hour, 23,
            QCoreApplication::translate("fb::ReminderForm", "The reminder hour must be a number."),
            QCoreApplication::translate("fb::ReminderForm",
                                        "The reminder hour must be under 24.")) ||
        !timePartAccepted(messages, minute, 59,
                          QCoreApplication::translate("fb::ReminderForm",
                                                      "The reminder minute must be a number."),
                          QCoreApplication::translate("fb::ReminderForm",
                                                      "The reminder minute must be under 60.")))
        return false;
    // Cut to the field, "09:30.5" would be stored as another time.
    const std::string time = typedTime(hour.text(), minute.text());
    if (time.size() > ReminderRecord::kTimeWidth) {
        messages.inform(QCoreApplication::translate(
                            "fb::ReminderForm",
                            "The reminder time %1 is too long: a reminder keeps %2 characters.")
                            .arg(QString::fromStdString(time))
                            .arg(ReminderRecord::kTimeWidth));
        return false;
    }
    return true;
}

ReminderRecord TypedReminder(const QString &text, bool yearly, bool includeTime,
                             const QString &hour, const QString &minute, int year) {
    ReminderRecord record;
    record.text = text.toStdString();
    record.year = static_cast<std::int16_t>(year);
    record.yearly = toFlag(yearly);
    record.includeTime = toFlag(includeTime);
    if (includeTime)
        record.time = typedTime(hour, minute);
    return record;
}

} // namespace fb

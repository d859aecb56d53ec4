// "Remind me": the choice of one alarm before a reminder's start, for the reminder dialogs.
#pragma once

#include "events/alarm.h"

#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QSpinBox;

namespace fb {

// A list of the usual choices (none, at the start, 5, 10, 15, 30 minutes, 1 hour, 1 day
// before) and "Other", which shows a number and a unit beside it.
class AlarmChooser final : public QWidget {
    Q_OBJECT
public:
    explicit AlarmChooser(QWidget *parent = nullptr);

    // Minutes before the start; none for no alarm.
    std::optional<int> minutesBefore() const;
    void setMinutesBefore(const std::optional<int> &minutes);

    // "Reminds 15 minutes before", "Reminds at the start": what the day view's tip says of
    // an entry's alarms; empty when it has none.
    static QString describe(const std::vector<events::Alarm> &alarms);
    static QString describe(int minutesBefore);

signals:
    void changed();

private:
    void FollowChoice();

    QComboBox *cboRemindMe_ = nullptr;
    QSpinBox *spnRemindNumber_ = nullptr;
    QComboBox *cboRemindUnit_ = nullptr;
};

} // namespace fb

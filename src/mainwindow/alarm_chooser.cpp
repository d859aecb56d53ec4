// The "Remind me" choice and the words the day view uses for an entry's alarms.
#include "alarm_chooser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QSpinBox>

namespace fb {

namespace {

// The list's fixed choices, minutes before the start; -1 none, -2 another number.
constexpr int kNone = -1;
// Minutes in one of each unit of cboRemindUnit_, in the order its items are added: minutes, hours,
// days. This table and that list must stay in step, because an item's index is used as an index
// here.
constexpr int kOther = -2;
constexpr int kUnitMinutes[] = {1, 60, 1440};
// The most "Other" may give, four weeks in minutes (40320). For example, 999 days would be 1438560
// minutes and is cut to 40320.
constexpr int kMost = 4 * 7 * 1440;

} // namespace

AlarmChooser::AlarmChooser(QWidget *parent) : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    cboRemindMe_ = new QComboBox(this);
    cboRemindMe_->setObjectName(QStringLiteral("cboRemindMe"));
    cboRemindMe_->setAccessibleName(tr("Remind me"));
    // Each item carries its minutes, or kNone or kOther, as data. setMinutesBefore finds items by
    // that data, so each value may appear only once.
    cboRemindMe_->addItem(tr("Never"), kNone);
    cboRemindMe_->addItem(tr("At the start"), 0);
    for (int minutes : {5, 10, 15, 30})
        cboRemindMe_->addItem(tr("%1 minutes before").arg(minutes), minutes);
    cboRemindMe_->addItem(tr("1 hour before"), 60);
    cboRemindMe_->addItem(tr("1 day before"), 1440);
    cboRemindMe_->addItem(tr("Other…"), kOther);
    spnRemindNumber_ = new QSpinBox(this);
    spnRemindNumber_->setObjectName(QStringLiteral("spnRemindNumber"));
    spnRemindNumber_->setAccessibleName(tr("How long before"));
    spnRemindNumber_->setRange(1, 999);
    cboRemindUnit_ = new QComboBox(this);
    cboRemindUnit_->setObjectName(QStringLiteral("cboRemindUnit"));
    cboRemindUnit_->setAccessibleName(tr("Unit"));
    cboRemindUnit_->addItems({tr("minutes before"), tr("hours before"), tr("days before")});
    row->addWidget(cboRemindMe_);
    row->addWidget(spnRemindNumber_);
    row->addWidget(cboRemindUnit_);
    row->addStretch();
    // The form's label gives the list its keyboard focus.
    setFocusProxy(cboRemindMe_);
    // The first item added, "Never", is already current, so this hides the number and unit before
    // any signal is connected.
    FollowChoice();
    // Qt calls slots in the order they were connected. The row is therefore shown or hidden before
    // listeners of changed() hear of the new choice.
    connect(cboRemindMe_, &QComboBox::currentIndexChanged, this, &AlarmChooser::FollowChoice);
    connect(cboRemindMe_, &QComboBox::currentIndexChanged, this, &AlarmChooser::changed);
    connect(spnRemindNumber_, &QSpinBox::valueChanged, this, &AlarmChooser::changed);
    connect(cboRemindUnit_, &QComboBox::currentIndexChanged, this, &AlarmChooser::changed);
}

void AlarmChooser::FollowChoice() {
    const bool other = cboRemindMe_->currentData().toInt() == kOther;
    spnRemindNumber_->setVisible(other);
    cboRemindUnit_->setVisible(other);
}

std::optional<int> AlarmChooser::minutesBefore() const {
    const int chosen = cboRemindMe_->currentData().toInt();
    if (chosen == kNone)
        return std::nullopt;
    if (chosen != kOther)
        return chosen;
    // currentIndex() is -1 when the list has no current item, and max() reads that case as minutes
    // rather than indexing before the table.
    const int unit = kUnitMinutes[std::max(0, cboRemindUnit_->currentIndex())];
    // For example, 3 hours gives 3 × 60 = 180 minutes, and 999 days is held to kMost.
    return std::min(kMost, spnRemindNumber_->value() * unit);
}

void AlarmChooser::setMinutesBefore(const std::optional<int> &minutes) {
    // No alarm looks up kNone, which is always listed, so a missing value never reaches the code
    // below. A listed number such as 60 just selects "1 hour before".
    const int listed = cboRemindMe_->findData(minutes ? *minutes : kNone);
    if (listed >= 0) {
        cboRemindMe_->setCurrentIndex(listed);
        return;
    }
    // The largest unit the time is a whole number of.
    int unit = 0;
    // Tries days, then hours. unit stays 0 (minutes) when neither divides: 180 becomes 3 hours,
    // 2880 becomes 2 days, and 90 stays 90 minutes.
    for (int u = 2; u > 0; --u)
        if (*minutes % kUnitMinutes[u] == 0) {
            unit = u;
            break;
        }
    spnRemindNumber_->setValue(*minutes / kUnitMinutes[unit]);
    cboRemindUnit_->setCurrentIndex(unit);
    // "Other" is selected last, so FollowChoice shows a number and unit that are already set. Each
    // of these three setters may emit changed().
    cboRemindMe_->setCurrentIndex(cboRemindMe_->findData(kOther));
}

QString AlarmChooser::describe(int minutesBefore) {
    if (minutesBefore == 0)
        return tr("Reminds at the start");
    // A negative lead time lies after the start: -10 gives "Reminds 10 minutes after the start".
    const int after = -minutesBefore;
    if (after > 0)
        return after == 1 ? tr("Reminds 1 minute after the start")
                          : tr("Reminds %1 minutes after the start").arg(after);
    const int days = minutesBefore / 1440, hours = minutesBefore / 60;
    // Days are tested before hours, so 2880 reads "2 days before" and not "48 hours before". 1500
    // is neither, so it reads as minutes.
    if (minutesBefore % 1440 == 0)
        return days == 1 ? tr("Reminds 1 day before") : tr("Reminds %1 days before").arg(days);
    if (minutesBefore % 60 == 0)
        return hours == 1 ? tr("Reminds 1 hour before") : tr("Reminds %1 hours before").arg(hours);
    return minutesBefore == 1 ? tr("Reminds 1 minute before")
                              : tr("Reminds %1 minutes before").arg(minutesBefore);
}

QString AlarmChooser::describe(const std::vector<events::Alarm> &alarms) {
    QStringList said;
    for (const events::Alarm &alarm : alarms) {
        const QString words = alarm.absolute ? tr("Reminds at a set time")
                                             : describe(static_cast<int>(-alarm.seconds / 60));
        // Alarms that read the same are said once, in their first order. No alarms give an empty
        // string.
        if (!said.contains(words))
            said << words;
    }
    return said.join(QLatin1Char('\n'));
}

} // namespace fb

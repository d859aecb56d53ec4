// The day view, moving to today, the paired lists and the clock.
#include "frmcal.h"

#include "month_calendar.h"
#include "ui/clock.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QStringList>

namespace fb {

void frmCal::RefreshDay() {
    lstReminders_->clear();
    lstRemindTime_->clear();
    const Date shown = cal_->date();
    fraReminder_->setTitle(
        QStringLiteral("%1/%2/%3").arg(shown.day).arg(shown.month).arg(shown.year));

    const std::vector<ReminderEntry> entries = store_.list(shown);
    if (entries.empty()) {
        store_.removeDayIfUnused(shown);
        return;
    }
    QStringList times;
    QStringList texts;
    times.reserve(static_cast<qsizetype>(entries.size()));
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const ReminderEntry &e : entries) {
        times.append(QString::fromStdString(e.time));
        texts.append(QString::fromStdString(e.text));
    }
    lstRemindTime_->addItems(times);
    lstReminders_->addItems(texts);
    lstReminders_->setCurrentRow(0);
}

void frmCal::GetDayMonthYear() {
    const QDate today = clock_.now().date();
    cal_->setDate({today.day(), today.month(), today.year()});
    RefreshDay();
}

void frmCal::PairReminderSelection(int row) {
    if (row >= 0 && lstRemindTime_->currentRow() != row)
        lstRemindTime_->setCurrentRow(row);
}

void frmCal::PairTimeSelection(int row) {
    if (row >= 0 && lstReminders_->currentRow() != row)
        lstReminders_->setCurrentRow(row);
}

void frmCal::UpdateClock() {
    const QDateTime now = clock_.now();
    const QLocale locale = QLocale::system();
    lblDate_->setText(locale.toString(now.date(), QLocale::ShortFormat));
    // The long time form, without the time zone some locales append to it.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QLatin1Char('t'));
    lblTime_->setText(locale.toString(now.time(), timeFormat.trimmed()));
}

} // namespace fb

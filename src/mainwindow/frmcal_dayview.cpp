// The day view, moving to today, the paired lists and the clock.
#include "frmcal.h"

#include "entry_tips.h"
#include "i18n/language.h"
#include "month_calendar.h"
#include "ui/clock.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QSignalBlocker>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace fb {

void frmCal::RefreshDay() {
    if (RefreshEvents())
        occurrencesStale_ = true;
    lstReminders_->clear();
    lstRemindTime_->clear();
    const Date shown = cal_->date();
    const QString caption = captionDate(shown);
    fraReminder_->setTitle(caption);
    // A screen reader speaks the accessible name instead of the caption, so it carries both.
    fraReminder_->setAccessibleName(tr("New reminder for %1").arg(caption));

    if (!ShowEntries(shown) && store_.removeDayIfUnused(shown))
        dayViewStamp_ = store_.dayFileStamp(shown.day, shown.month);
    // Every change of a day file ends here, so the marks follow each one.
    MarkDays();
}

bool frmCal::ShowEntries(const Date &date) {
    QStringList times;
    QStringList texts;
    // A day holds few distinct times (most entries have none at all): entries with equal
    // times share one string, which saves a conversion and an allocation each.
    std::unordered_map<std::string, QString> timeStrings;
    listedRecords_.clear();
    // Taken before the read: a change made during it differs from this stamp and is shown
    // by the next follow of outside changes.
    dayViewDate_ = date;
    dayViewStamp_ = store_.dayFileStamp(date.day, date.month);
    store_.forEachListedRecord(date, [&](auto n, std::string_view time, std::string_view text) {
        listedRecords_.push_back(n);
        auto [known, added] = timeStrings.try_emplace(std::string(time));
        if (added)
            known->second = QString::fromUtf8(time.data(), static_cast<qsizetype>(time.size()));
        times.append(known->second);
        texts.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    });
    const bool recordsListed = !texts.isEmpty();
    lstRemindTime_->addItems(times);
    lstReminders_->addItems(texts);
    ShowOccurrences(date);
    if (lstReminders_->count() > 0)
        lstReminders_->setCurrentRow(0);
    return recordsListed;
}

void frmCal::ShowOccurrences(const Date &date) {
    listedOccurrences_.clear();
    for (const events::Occurrence &o : MonthOccurrences(date.month, date.year))
        if (o.date == date)
            listedOccurrences_.push_back(o);
    for (const events::Occurrence &o : listedOccurrences_) {
        lstRemindTime_->addItem(shownTime(o.time));
        const QString text = QString::fromStdString(o.text);
        if (!o.repeats) {
            lstReminders_->addItem(text);
            continue;
        }
        // The sign tells a repeating reminder at a glance; its tip says how it repeats.
        auto *item = new QListWidgetItem(kRepeatSign + text);
        if (const events::SeriesInfo *series = eventIndex_.series(o.ref.fileName);
            series && series->rule)
            item->setData(Qt::ToolTipRole,
                          QString::fromStdString(events::ruleInWords(*series->rule, series->first,
                                                                     translatedEventsText)));
        else
            item->setData(Qt::ToolTipRole, tr("Repeats on chosen dates"));
        lstReminders_->addItem(item);
    }
}

int frmCal::ListedRow(std::uint64_t record) const {
    const auto at = std::find(listedRecords_.begin(), listedRecords_.end(), record);
    return at == listedRecords_.end() ? -1 : static_cast<int>(at - listedRecords_.begin());
}

void frmCal::MarkDays() {
    marksMonth_ = cal_->monthShown();
    marksYear_ = cal_->yearShown();
    markStamps_.fill({});
    marked_.fill(false);
    std::vector<int> days(static_cast<std::size_t>(daysInMonth(marksMonth_, marksYear_)));
    std::iota(days.begin(), days.end(), 1);
    ReadMarks(days);
}

void frmCal::ReadMarks(const std::vector<int> &days) {
    std::array<bool, 32> listsOccurrence{};
    for (const events::Occurrence &o : MonthOccurrences(marksMonth_, marksYear_))
        if (o.date.day >= 1 && o.date.day <= 31)
            listsOccurrence[static_cast<std::size_t>(o.date.day)] = true;
    for (const int day : days) {
        const auto at = static_cast<std::size_t>(day);
        markStamps_[at] = store_.dayFileStamp(day, marksMonth_);
        marked_[at] = listsOccurrence[at] || store_.listsAnything({day, marksMonth_, marksYear_});
    }
    std::vector<int> marked;
    for (int day = 1; day <= daysInMonth(marksMonth_, marksYear_); ++day)
        if (marked_[static_cast<std::size_t>(day)])
            marked.push_back(day);
    cal_->markDays(marked);
    WatchShownFiles();
}

void frmCal::GetDayMonthYear() {
    const QDate today = clock_.now().date();
    cal_->setDate({today.day(), today.month(), today.year()});
    RefreshDay();
}

void frmCal::PairReminderSelection(int row) {
    if (row >= 0 && lstRemindTime_->currentRow() != row)
        lstRemindTime_->setCurrentRow(row);
    DescribeEntry(row);
}

void frmCal::PairTimeSelection(int row) {
    if (row >= 0 && lstReminders_->currentRow() != row)
        lstReminders_->setCurrentRow(row);
    DescribeEntry(row);
}

void frmCal::DescribeEntry(int row) {
    if (row < 0 || row >= lstReminders_->count() || row >= lstRemindTime_->count())
        return;
    // What a screen reader speaks of the entry it comes to: the whole text with its time.
    // Only the current entry is described, so a refresh of a long day costs nothing more.
    QString whole = wholeEntry(*lstRemindTime_, *lstReminders_, row);
    if (const QString rule = lstReminders_->item(row)->toolTip(); !rule.isEmpty())
        whole += QStringLiteral(". ") + rule;
    for (QListWidget *list : {lstRemindTime_, lstReminders_}) {
        // Nothing on screen changes, and a list that hears of a change lays itself out
        // again: the description is there for whoever asks.
        const QSignalBlocker quiet(list->model());
        list->item(row)->setData(Qt::AccessibleDescriptionRole, whole);
    }
}

void frmCal::UpdateClock() {
    const QDateTime now = clock_.now();
    const QLocale locale = QLocale::system();
    // The clock ticks every second: its format is worked out once per locale, and the date,
    // its spoken name and the calendar's mark of today change once a day.
    if (clockFormat_.isEmpty() || locale != clockLocale_) {
        clockLocale_ = locale;
        clockFormat_ = clockTimeFormat(locale);
        clockDay_ = QDate();
    }
    const QString time = locale.toString(now.time(), clockFormat_);
    lblTime_->setText(time);
    // A label's accessible name hides its text from a screen reader, so the name holds it.
    lblTime_->setAccessibleName(tr("Time now %1").arg(time));
    if (now.date() == clockDay_)
        return;
    clockDay_ = now.date();
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    lblDate_->setText(date);
    lblDate_->setAccessibleName(tr("Today's date %1").arg(date));
    // Past midnight the calendar's mark moves to the new day.
    cal_->setToday(now.date());
}

} // namespace fb

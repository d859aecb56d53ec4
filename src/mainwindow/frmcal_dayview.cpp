// The day view, moving to today, the paired lists and the clock.
#include "frmcal.h"

#include "alarm_chooser.h"
#include "day_view_model.h"
#include "i18n/language.h"
#include "month_calendar.h"
#include "ui/clock.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace fb {

void frmCal::RefreshDay() {
    if (RefreshEvents())
        occurrencesStale_ = true;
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
    listedRecords_.clear();
    dayView_->beginFill();
    // Taken before the read: a change made during it differs from this stamp and is shown
    // by the next follow of outside changes.
    dayViewDate_ = date;
    dayViewStamp_ = store_.dayFileStamp(date.day, date.month);
    store_.forEachListedRecord(date, [&](auto n, std::string_view time, std::string_view text) {
        listedRecords_.push_back(n);
        dayView_->appendRecord(time, text);
    });
    const bool recordsListed = !listedRecords_.empty();
    ShowOccurrences(date);
    dayView_->endFill();
    if (dayView_->rowCount() > 0)
        SelectRow(0);
    return recordsListed;
}

void frmCal::ShowOccurrences(const Date &date) {
    // The day alone: a start or a turn of the month lists no other day's occurrences.
    listedOccurrences_.clear();
    eventIndex_.occurrences(date, date, listedOccurrences_);
    for (const events::Occurrence &o : listedOccurrences_) {
        const QString text = QString::fromStdString(o.text);
        // The tip says when the entry reminds, below how it repeats.
        const QString reminds = AlarmChooser::describe(o.alarms);
        const auto tip = [reminds](const QString &rule) {
            return rule.isEmpty() || reminds.isEmpty() ? rule + reminds
                                                       : rule + QLatin1Char('\n') + reminds;
        };
        if (!o.repeats) {
            dayView_->appendOccurrence(shownTime(o.time), text, reminds);
            continue;
        }
        // The sign tells a repeating reminder at a glance; its tip says how it repeats, looked
        // up when asked for: a day lists dozens of series, each found by its file's name.
        dayView_->appendOccurrence(
            shownTime(o.time), kRepeatSign + text,
            [this, fileName = o.ref.fileName, tip] { return tip(RepetitionInWords(fileName)); });
    }
}

QString frmCal::RepetitionInWords(const std::string &fileName) const {
    const events::SeriesInfo *series = eventIndex_.series(fileName);
    if (!series || !series->rule)
        return tr("Repeats on chosen dates");
    return QString::fromStdString(
        events::ruleInWords(*series->rule, series->first, translatedEventsText, dateInWords));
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
    for (const int day : eventIndex_.daysWithOccurrences(marksMonth_, marksYear_))
        listsOccurrence[static_cast<std::size_t>(day)] = true;
    for (const int day : days) {
        const auto at = static_cast<std::size_t>(day);
        markStamps_[at] = store_.dayFileStamp(day, marksMonth_);
        // A day without a file lists nothing of its own, and its stamp already says so; a
        // file made since differs from the stamp and is followed.
        marked_[at] = listsOccurrence[at] || (markStamps_[at].exists &&
                                              store_.listsAnything({day, marksMonth_, marksYear_}));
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

int frmCal::SelectedRow() const {
    const QModelIndexList selected = lstReminders_->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void frmCal::SelectRow(int row) {
    lstReminders_->setCurrentIndex(lstReminders_->model()->index(row, 0));
}

void frmCal::PairReminderSelection(const QModelIndex &current) {
    const int row = current.row();
    if (row >= 0 && lstRemindTime_->currentIndex().row() != row)
        lstRemindTime_->setCurrentIndex(lstRemindTime_->model()->index(row, 0));
}

void frmCal::PairTimeSelection(const QModelIndex &current) {
    const int row = current.row();
    if (row >= 0 && lstReminders_->currentIndex().row() != row)
        SelectRow(row);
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

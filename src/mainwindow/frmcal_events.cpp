// The window's side of the events folder: repeating reminders made, changed and deleted.
#include "frmcal.h"

#include "day_view_model.h"
#include "frmrepeating.h"
#include "i18n/plain_text.h"
#include "month_calendar.h"
#include "storage/kept_files.h"
#include "storage/storage_error.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <cstdio>
#include <stdexcept>

namespace fb {
namespace {

std::string oneLine(const QString &text) {
    return text.simplified().toStdString();
}

} // namespace

bool frmCal::RefreshEvents() {
    // The start lists the look-ahead's day and then today within moments: its first look
    // serves both. A second would look at every file again when the folder was written in
    // the last seconds (times that new are not trusted), as right after an import or a
    // sync; what changes after the first look is found by the check that follows once the
    // watches start.
    if (startingUp_ && startLookedAtEvents_)
        return false;
    startLookedAtEvents_ = startingUp_;
    const bool changed = eventsUnchecked_ ? eventIndex_.takeCache() : eventIndex_.refresh();
    // Named once, when found bad; never rewritten or removed. Through stdio: the C++ streams
    // would be set up at every start of the window, and keep their share of memory, for a
    // line few starts print.
    for (const events::BadFile &bad : eventIndex_.newlyBad())
        std::fprintf(stderr, "%s\n", events::badFileLine(bad).c_str());
    return changed;
}

void frmCal::CheckEventFiles() {
    if (!eventsUnchecked_)
        return;
    eventsUnchecked_ = false;
    if (RefreshEvents()) {
        occurrencesStale_ = true;
        RefreshDay();
    }
}

const std::vector<events::Occurrence> &frmCal::MonthOccurrences(int month, int year) {
    if (occurrencesStale_ || month != occurrencesMonth_ || year != occurrencesYear_) {
        monthOccurrences_.clear();
        if (month >= 1 && month <= 12)
            eventIndex_.occurrences({1, month, year}, {daysInMonth(month, year), month, year},
                                    monthOccurrences_);
        occurrencesMonth_ = month;
        occurrencesYear_ = year;
        occurrencesStale_ = false;
    }
    return monthOccurrences_;
}

const events::Occurrence *frmCal::ListedOccurrence(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) < listedRecords_.size())
        return nullptr;
    const std::size_t at = static_cast<std::size_t>(row) - listedRecords_.size();
    return at < listedOccurrences_.size() ? &listedOccurrences_[at] : nullptr;
}

int frmCal::ListedOccurrenceRow(const events::OccurrenceRef &ref) const {
    for (std::size_t i = 0; i < listedOccurrences_.size(); ++i)
        if (listedOccurrences_[i].ref == ref)
            return static_cast<int>(listedRecords_.size() + i);
    return -1;
}

void frmCal::NewRepeatingReminder() {
    repeatingKind_ = frmRepeatingReminder::Kind::newSeries;
    repeating_ = new frmRepeatingReminder(repeatingKind_, this);
    std::optional<events::TimeOfDay> time;
    if (chkIncTime_->isChecked()) {
        bool hourOk = false;
        bool minuteOk = false;
        const int hour = txtHour_->text().trimmed().toInt(&hourOk);
        const int minute = txtMinute_->text().trimmed().toInt(&minuteOk);
        // A time the panel would refuse is left for the dialog's own box to set.
        if (hourOk && minuteOk && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59)
            time = events::TimeOfDay{hour, minute};
    }
    repeating_->ShowReminder(txtReminder_->text().trimmed(), time, cal_->date(), std::nullopt);
    connect(repeating_, &frmRepeatingReminder::saveRequested, this,
            &frmCal::Guarded<&frmCal::SaveRepeatingReminder>);
    repeating_->open();
}

std::optional<events::SeriesInfo> frmCal::SeriesOf(const events::OccurrenceRef &ref) const {
    if (ref.uid.empty()) {
        const events::SeriesInfo *series = eventIndex_.series(ref.fileName);
        return series ? std::optional(*series) : std::nullopt;
    }
    // The index keeps a file's first event; another event of a file that holds several is
    // read from the file.
    const std::optional<std::string> bytes = events_.read(ref.fileName);
    if (!bytes)
        return std::nullopt;
    const auto parsed = events::EventFile::parse(*bytes, ref.fileName);
    if (const auto *file = std::get_if<events::EventFile>(&parsed))
        return file->series(ref.uid);
    return std::nullopt;
}

void frmCal::EditOccurrence(const events::Occurrence &occurrence) {
    const std::optional<events::SeriesInfo> series = SeriesOf(occurrence.ref);
    if (!series) {
        // The file changed behind the view: show what it holds now.
        RefreshDay();
        return;
    }
    using Kind = frmRepeatingReminder::Kind;
    Kind kind = Kind::event;
    if (occurrence.repeats) {
        const int chosen = messages_.choose(
            tr("\"%1\" repeats. Change only the reminder of %2, or every date?")
                .arg(QString::fromStdString(occurrence.text), shortDate(occurrence.date)),
            tr("Edit Reminder"), {tr("Only this date"), tr("Every date")});
        if (chosen < 0)
            return;
        kind = chosen == 0 ? Kind::oneDate : Kind::series;
    }
    repeatingKind_ = kind;
    editedOccurrence_ = occurrence;
    editedSeries_ = *series;
    repeating_ = new frmRepeatingReminder(kind, this);
    if (kind == Kind::series)
        repeating_->ShowReminder(QString::fromStdString(series->text), series->time, series->first,
                                 series->rule);
    else
        repeating_->ShowReminder(QString::fromStdString(occurrence.text), occurrence.time,
                                 occurrence.date, std::nullopt);
    repeating_->ShowAlarm(occurrence.alarmMinutesBefore);
    connect(repeating_, &frmRepeatingReminder::saveRequested, this,
            &frmCal::Guarded<&frmCal::SaveRepeatingReminder>);
    repeating_->open();
}

void frmCal::SaveRepeatingReminder() {
    if (!repeating_)
        return;
    using Kind = frmRepeatingReminder::Kind;
    const std::string text = oneLine(repeating_->text());
    std::optional<events::EventsUndo> done;
    BeginChange();
    try {
        switch (repeatingKind_) {
        case Kind::newSeries: {
            const std::optional<events::Repetition> rule = repeating_->rule();
            if (!rule)
                return;
            events::NewSeries series{repeating_->date(), repeating_->time(), text, *rule};
            if (const std::optional<int> alarm = repeating_->alarm())
                series.alarms = {*alarm};
            events_.addSeries(series);
            txtReminder_->clear();
            done = events::EventsUndo{};
            break;
        }
        case Kind::series:
        case Kind::event: {
            // Only what the user changed is written: a start in a named zone, or a rule
            // the dialog cannot say, stays as another program stored it.
            events::SeriesChange change;
            if (!editedSeries_)
                return;
            change.uid = editedOccurrence_.ref.uid;
            if (text != editedSeries_->text)
                change.text = text;
            if (repeating_->time() != editedSeries_->time)
                change.time = repeating_->time();
            if (const std::optional<events::Repetition> rule = repeating_->rule();
                rule && rule != editedSeries_->rule)
                change.rule = rule;
            change.alarmWas = editedOccurrence_.alarmMinutesBefore;
            change.alarm = repeating_->alarm();
            done = events_.changeSeries(editedSeries_->fileName, change);
            break;
        }
        case Kind::oneDate:
            done = events_.changeOneDate(editedOccurrence_.ref,
                                         {repeating_->date(), repeating_->time(), text});
            break;
        }
    } catch (const StorageError &e) {
        // Nothing was written; the dialog stays open with what the user typed.
        messages_.fatal(tr("The repeating reminder could not be stored.\n%1").arg(failureText(e)));
        return;
    } catch (const std::invalid_argument &e) {
        messages_.inform(tr("The repeating reminder could not be stored: %1")
                             .arg(QCoreApplication::translate("fb::events", e.what())),
                         repeating_->windowTitle());
        return;
    }
    EndChange(repeatingKind_ == Kind::newSeries ? tr("New Repeating Reminder")
                                                : tr("Edit Reminder"));
    if (done)
        repeating_->accept();
    else
        repeating_->reject();
    RefreshDay();
    if (!done)
        messages_.inform(tr("Another program changed or deleted this repeating reminder after "
                            "you opened it. Your change was not stored."),
                         tr("Edit Reminder"));
    else if (repeatingKind_ != Kind::newSeries)
        if (const int row = ListedOccurrenceRow(editedOccurrence_.ref); row >= 0)
            SelectRow(row);
}

void frmCal::DeleteOccurrence(const events::Occurrence &occurrence) {
    enum { onlyThis, every };
    int chosen = every;
    if (occurrence.repeats) {
        chosen =
            messages_.choose(tr("\"%1\" repeats. What do you want to delete?")
                                 .arg(QString::fromStdString(occurrence.text)),
                             DeleteTitle(),
                             {tr("Delete only the reminder of %1").arg(shortDate(occurrence.date)),
                              tr("Delete every repetition")});
        if (chosen < 0)
            return;
    }
    std::optional<events::EventsUndo> done;
    BeginChange();
    try {
        done = chosen == onlyThis
                   ? events_.deleteOneDate(occurrence.ref)
                   : events_.deleteSeries(occurrence.ref.fileName, occurrence.ref.uid);
    } catch (const StorageError &e) {
        messages_.fatal(tr("The repeating reminder could not be deleted.\n%1").arg(failureText(e)));
        return;
    }
    EndChange(tr("Delete Reminder"));
    // A file changed behind the view is shown as it is now.
    RefreshDay();
}

QString frmCal::KeptRepeatingNote(bool shown) const {
    if (!shown)
        return {};
    return QStringLiteral("\n\n") +
           tr("Repeating reminders are kept; Delete Reminder deletes them one at a time.");
}

} // namespace fb

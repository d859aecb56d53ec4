// The find window's search on its own thread.
#include "find_worker.h"

#include "i18n/plain_text.h"
#include "storage/storage_error.h"

#include <algorithm>

namespace fb {

FindWorker::FindWorker(std::string programFolder, FileSystem &fs,
                       const std::atomic<quint64> &latest)
    : search_(programFolder, fs), events_(std::move(programFolder), fs), eventIndex_(events_),
      latest_(latest) {}

// True once the window has stored a newer request number in latest, so the work for a superseded
// query is dropped rather than reported.
bool FindWorker::Outdated(quint64 request) const {
    return latest_.load() != request;
}

void FindWorker::Search(quint64 request, const QString &query) {
    if (Outdated(request))
        return;
    // Nothing may leave this thread's event loop by an exception: a failure goes to the
    // window, which reports it as every other failure to read a day file is reported.
    QString failure;
    try {
        // The search gets a callback so it can stop early once a newer query has arrived; each
        // later stage checks again before it runs.
        FoundReminders reminders =
            search_.find(query.toStdString(), [this, request] { return Outdated(request); });
        if (!Outdated(request))
            FindSeries(query, reminders);
        if (!Outdated(request))
            emit found(request, reminders);
        // Returning here keeps a finished search from also reporting a failure.
        return;
    } catch (const StorageError &e) {
        failure = failureText(e);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = tr("Unknown error");
    }
    emit failed(request, failure);
}

// Each word split on spaces must appear in a series' text, ignoring case, for the series to be
// added; a query of only spaces adds none.
void FindWorker::FindSeries(const QString &query, FoundReminders &found) {
    const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    // The index is brought up to date before its series are read, so series added since the last
    // search are found.
    eventIndex_.refresh();
    for (const events::SeriesInfo *series : eventIndex_.allSeries()) {
        const QString text = QString::fromStdString(series->text);
        if (!std::all_of(words.begin(), words.end(), [&text](const QString &word) {
                return text.contains(word, Qt::CaseInsensitive);
            }))
            continue;
        FoundReminder reminder;
        reminder.day = series->first.day;
        reminder.month = series->first.month;
        reminder.year = series->first.year;
        // The time is written as zero-padded hours and minutes: hour 9, minute 5 gives "09:05". An
        // untimed series leaves the time unset.
        if (series->time)
            reminder.time = QStringLiteral("%1:%2")
                                .arg(series->time->hour, 2, 10, QLatin1Char('0'))
                                .arg(series->time->minute, 2, 10, QLatin1Char('0'))
                                .toStdString();
        reminder.text = series->text;
        found.push_back(std::move(reminder));
    }
}

} // namespace fb

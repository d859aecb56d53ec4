// The search of the find window, run on a thread of its own so typing never waits for it.
#pragma once

#include "events/event_index.h"
#include "storage/file_system.h"
#include "storage/reminder_search.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <vector>

namespace fb {

using FoundReminders = std::vector<FoundReminder>;

// Lives on the search thread. Each request carries a number; only the latest number is
// worth answering, so an older request still waiting is skipped and one under way stops
// at the next day file.
class FindWorker : public QObject {
    Q_OBJECT
public:
    FindWorker(std::string programFolder, FileSystem &fs, const std::atomic<quint64> &latest);

    // Searches and answers with found() or, when a day file cannot be read, failed().
    void Search(quint64 request, const QString &query);

signals:
    void found(quint64 request, const fb::FoundReminders &reminders);
    void failed(quint64 request, const QString &description);

private:
    bool Outdated(quint64 request) const;
    // The series of the events folder whose text holds every word of the query, each
    // found at its first date with record number 0.
    void FindSeries(const QString &query, FoundReminders &found);

    ReminderSearch search_;
    events::EventsFolder events_;
    // Read on the search thread only, again only where files changed.
    events::EventIndex eventIndex_;
    const std::atomic<quint64> &latest_;
};

} // namespace fb

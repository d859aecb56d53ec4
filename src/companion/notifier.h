// The notifier: every minute it lists today's reminders and shows the ones that are due.
#pragma once

#include "events/occurrence_source.h"
#include "invocation.h"
#include "notification_service.h"
#include "notify_schedule.h"
#include "program_search.h"
#include "storage/reminder_store.h"
#include "ui/clock.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <iosfwd>
#include <string>

namespace fb {

class Notifier final : public QObject {
    Q_OBJECT
public:
    // Problems are told through `tell`, each once until it goes away; none of them ends the
    // run. With `events`, the occurrences of the events folder are shown too: at their times,
    // or as early as a display alarm asks; those of the whole day in the day's list.
    Notifier(ReminderStore &store, const Clock &clock, NotificationPoster &poster, TellLine tell,
             events::OccurrenceSource *events = nullptr);
    // The same, each problem a line on `errors`.
    Notifier(ReminderStore &store, const Clock &clock, NotificationPoster &poster,
             std::ostream &errors, events::OccurrenceSource *events = nullptr);

    // Checks at once, then at the start of every minute.
    void start();
    // Lists today's reminders afresh and posts what is due now.
    void check();

private:
    void checkAndWait();
    void waitForNextMinute();
    void tellOnce(std::string &told, const std::string &problem);

    // Today's occurrences, as entries of the listing the schedule is told.
    void addOccurrences(const QDateTime &now, std::vector<ReminderEntry> &listed);

    ReminderStore &store_;
    events::OccurrenceSource *events_;
    const Clock &clock_;
    NotificationPoster &poster_;
    TellLine tell_;
    NotifySchedule schedule_;
    QTimer timer_;
    std::string toldReading_;  // the problem last told, empty once it went away
    bool toldPosting_ = false; // that no notice could be shown
};

// The icon notices show: the calendar's own, beside it in the program folder, or else the
// desktop's icon for calendars.
QString notificationIcon(const std::string &programFolder);

// `furrow notify`: shows the reminders of the program folder as they fall due, until SIGTERM
// or SIGINT end it with status 0; a notice's "Open" opens the calendar on its day. Runs the
// QCoreApplication's event loop.
int runNotify(Invocation &invocation);

// What runNotify runs once it knows the program folder; the executable `furrow` at
// `executablePath` finds the events module. Needs no stream: a run of the notify module
// makes none, whose first would map the C++ library's locales for good.
int notifyUntilStopped(const ProgramLocation &location, const std::string &executablePath,
                       FileSystem &fs, const Clock &clock, const TellLine &tell,
                       const DesktopNotifications::OpenDay &open);

} // namespace fb

// The notifier: every minute it lists today's reminders and shows the ones that are due.
#pragma once

#include "events/occurrence_source.h"
#include "invocation.h"
#include "notification_service.h"
#include "notify_memory.h"
#include "notify_schedule.h"
#include "program_search.h"
#include "storage/reminder_store.h"
#include "ui/clock.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace fb {

class Notifier final : public QObject {
    Q_OBJECT
public:
    // Problems are told through `tell`, each once until it goes away; none of them ends the
    // run. With `events`, the occurrences of the events folder are shown too: at their start
    // when they have no alarm, otherwise at each ring of each alarm (before or after the
    // start or the end, at a fixed time, repeated); those of the whole day also in the day's
    // list. With `memory`, what fell due since the run before is shown once at the start,
    // and snoozes and dismissals outlive the run.
    Notifier(ReminderStore &store, const Clock &clock, NotificationPoster &poster, TellLine tell,
             events::OccurrenceSource *events = nullptr, NotifyMemory *memory = nullptr);
    // The same, each problem a line on `errors`.
    Notifier(ReminderStore &store, const Clock &clock, NotificationPoster &poster,
             std::ostream &errors, events::OccurrenceSource *events = nullptr,
             NotifyMemory *memory = nullptr);

    // Checks at once, then at the start of every minute and when a snoozed notice is due.
    void start();
    // Lists today's reminders afresh and posts what is due now.
    void check();
    // The user's answers to a notice: shown again `minutes` from now; dismissed, which an
    // alarm of the events folder records on its VALARM (ACKNOWLEDGED) for every device.
    void snooze(const Notice &notice, int minutes);
    void dismiss(const Notice &notice);
    // Records when the run last looked, as it ends.
    void remember();
    // Asked at every check: the minutes before its time at which a day file's timed reminder
    // rings (the user's setting); none rings it at its time.
    void setDayFileAlarm(std::function<std::optional<int>()> minutesBefore) {
        dayFileAlarm_ = std::move(minutesBefore);
    }

    // At most this many lines of a notice of missed reminders; more are counted.
    static constexpr int kMissedLines = 10;
    // From this many reminders that fell due while the notifier slept, they are grouped.
    static constexpr int kGroupedFrom = 3;

private:
    void checkAndWait();
    void waitForNextMinute();
    void tellOnce(std::string &told, const std::string &problem);

    // Today's occurrences and alarm rings, as entries of the listing the schedule is told.
    void addOccurrences(const QDateTime &now, std::vector<ReminderEntry> &listed,
                        std::vector<std::string> &refs);
    void listEvents(const Date &today, std::vector<ReminderEntry> &listed,
                    std::vector<std::string> &refs);
    // Calls ring(wall, text, ref) for each ring of the events' alarms in [fromWall, toWall]
    // (local wall seconds) not dismissed here.
    void forEachRing(
        long long fromWall, long long toWall,
        const std::function<void(long long, const std::string &, const std::string &)> &ring);
    // What fell due between the run before and today, as one notice shown at the first check.
    void resumeFromMemory(const QDateTime &now);
    // Moves the day files' timed reminders to their alarm `minutes` earlier, those of the
    // next days whose alarm falls today included.
    void applyDayFileAlarm(const Date &today, int minutes, std::vector<ReminderEntry> &listed);
    // Posts one notice; false, having told why, when the service is missing.
    bool post(const Notice &notice);
    void save();

    ReminderStore &store_;
    events::OccurrenceSource *events_;
    const Clock &clock_;
    NotificationPoster &poster_;
    TellLine tell_;
    NotifySchedule schedule_;
    NotifyMemory ownMemory_;
    NotifyMemory *memory_;
    std::optional<Notice> missedBefore_; // of the days before today, shown at the next check
    bool resumed_ = false;
    std::function<std::optional<int>()> dayFileAlarm_;
    // The events folder's entries of a day, kept while the folder and the dismissals stay.
    struct EventsListed {
        Date day;
        unsigned long long generation = 0;
        unsigned long dismissals = 0;
        std::vector<ReminderEntry> listed;
        std::vector<std::string> refs;
    };
    std::optional<EventsListed> eventsListed_;
    unsigned long dismissals_ = 0;
    QTimer timer_;
    std::string toldReading_; // the problem last told, empty once it went away
    std::string toldSaving_;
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

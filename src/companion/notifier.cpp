// The notifier's minute-by-minute checks and the `notify` run.
#include "notifier.h"

#include "events/alarm.h"
#include "events/alarm_settings.h"
#include "events_on_demand.h"
#include "i18n/plain_text.h"
#include "open_date.h"
#include "program_location.h"
#include "quit_on_signal.h"
#include "storage/fields.h"
#include "storage/number_text.h"
#include "storage/storage_error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDateTime>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <set>

namespace fb {

namespace {

// Date's fields are given in the order day, month, year, the reverse of QDate's constructor in
// qDateOf below.
Date dateOf(const QDate &d) {
    return {d.day(), d.month(), d.year()};
}

QDate qDateOf(const Date &d) {
    return QDate(d.year, d.month, d.day);
}

// The local clock's digits of a time as seconds (events::wallSecondsOf).
long long wallOf(const QDateTime &t) {
    // Milliseconds are cut to whole seconds; the result counts the local date and time, not UTC.
    return events::wallSecondsOf(dateOf(t.date()), t.time().msecsSinceStartOfDay() / 1000);
}

// What a ring of an occurrence's alarm says: the text alone at its start (or on its date, for
// a whole day's), otherwise when it starts.
std::string ringText(const events::Occurrence &o, long long startWall, long long ringWall) {
    // A whole-day occurrence gives its bare text on its own date, and otherwise "text (dd/MM)". A
    // timed one gives the bare text at its start. Within 24 hours before or after the start it
    // gives "text (at HH:mm)", and further away "text (dd/MM at HH:mm)". An alarm 15 minutes
    // before a 14:00 start gives "text (at 14:00)". One a week before also shows the date.
    const QString text = QString::fromStdString(o.text);
    const QDate date = qDateOf(o.date);
    if (!o.time) {
        if (events::dateOfWall(ringWall) == o.date)
            return o.text;
        return Furrow::tr("%1 (%2)")
            .arg(text, date.toString(QStringLiteral("dd/MM")))
            .toStdString();
    }
    if (ringWall == startWall)
        return o.text;
    const QString time = QTime(o.time->hour, o.time->minute).toString(QStringLiteral("HH:mm"));
    if (ringWall > startWall - 86400 && ringWall < startWall + 86400)
        return Furrow::tr("%1 (at %2)").arg(text, time).toStdString();
    return Furrow::tr("%1 (%2 at %3)")
        .arg(text, date.toString(QStringLiteral("dd/MM")), time)
        .toStdString();
}

// No zero padding: day 5 of month 3 reads "5/3/" followed by the year.
std::string dayText(const Date &day) {
    return std::to_string(day.day) + "/" + std::to_string(day.month) + "/" +
           std::to_string(day.year);
}

} // namespace

// Each told line goes to `errors` with std::endl, so it is flushed at once.
Notifier::Notifier(ReminderStore &store, const Clock &clock, NotificationPoster &poster,
                   std::ostream &errors, events::OccurrenceSource *events, NotifyMemory *memory)
    : Notifier(
          store, clock, poster, [&errors](const std::string &line) { errors << line << std::endl; },
          events, memory) {}

// With no memory given, the notifier keeps its own, ownMemory_, for the run.
Notifier::Notifier(ReminderStore &store, const Clock &clock, NotificationPoster &poster,
                   TellLine tell, events::OccurrenceSource *events, NotifyMemory *memory)
    : store_(store), events_(events), clock_(clock), poster_(poster), tell_(std::move(tell)),
      memory_(memory ? memory : &ownMemory_) {
    // Woken once a minute, right at its start: a coarse timer could wake it seconds early.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    // A single-shot timer: each check re-arms it through waitForNextMinute, so a check that throws
    // leaves it stopped.
    connect(&timer_, &QTimer::timeout, this, &Notifier::checkAndWait);
}

void Notifier::start() {
    // The first check runs at once instead of a minute after start.
    checkAndWait();
}

// A problem is told only when its text differs from the last one told. Callers clear `told` on
// success, so the same problem coming back after a recovery is told again.
void Notifier::tellOnce(std::string &told, const std::string &problem) {
    if (problem != told)
        tell_("furrow: " + problem);
    told = problem;
}

// Nothing is resumed on a first run with no last check, or when the last check lies after now (the
// clock went back). A last check made today resumes the schedule from its minute of the day. An
// older one gathers what fell due between it and today's midnight into one missed notice.
void Notifier::resumeFromMemory(const QDateTime &now) {
    if (!memory_->lastCheck)
        return;
    const QDateTime last = QDateTime::fromSecsSinceEpoch(*memory_->lastCheck);
    if (last >= now)
        return;
    const QDate today = now.date();
    if (last.date() == today) {
        schedule_.resume(dateOf(today), last.time().hour() * 60 + last.time().minute(), true);
        return;
    }
    // Older than a week is too old to be worth showing; the week's are shown in one notice.
    const long long lastWall = wallOf(last) / 60 * 60 + 59;
    const long long fromWall = std::max(lastWall, wallOf(QDateTime(today.addDays(-7), QTime())));
    const long long midnight = wallOf(QDateTime(today, QTime()));
    std::vector<std::pair<long long, std::string>> missed;
    // Wall seconds count local digits, so each day starts at a multiple of 86400. A last check two
    // days ago at 22:00 covers the rest of that day after 22:00:59, then the whole of yesterday.
    for (long long day = fromWall / 86400 * 86400; day < midnight; day += 86400) {
        const Date d = events::dateOfWall(day);
        std::vector<ReminderEntry> listed;
        try {
            listed = store_.list(d);
        } catch (const StorageError &) {
            continue; // the day's reminders are not owed twice: skipped, as a bad minute is
        }
        for (const ReminderEntry &entry : listed)
            if (const std::optional<int> minute = minuteOfDay(entry.time))
                if (day + *minute * 60 > fromWall)
                    missed.emplace_back(day + *minute * 60, std::string(trimSpaces(entry.text)));
    }
    if (events_) {
        // The folder is refreshed before its occurrences are read, and any problems are told as
        // lines.
        for (const std::string &line : events_->refresh())
            tell_("furrow: " + line);
        forEachRing(fromWall + 1, midnight - 1,
                    [&](long long wall, const std::string &text, const std::string &) {
                        missed.emplace_back(wall, text);
                    });
    }
    // Today starts from minute −1, since the days before it are handled by the notice built here.
    schedule_.resume(dateOf(today), -1, false);
    if (missed.empty())
        return;
    // Ordered by time. The sort is stable, so entries at the same second keep their order: the
    // store's reminders come before the event rings.
    std::stable_sort(missed.begin(), missed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // The notice's day is the date of the earliest missed entry.
    Notice notice{Notice::Kind::Missed, events::dateOfWall(missed.front().first), {}};
    for (std::size_t i = 0; i < missed.size(); ++i) {
        // At most kMissedLines lines are shown, and one more line counts the rest. With 3 entries
        // beyond the limit, it reads "and 3 more".
        if (i == static_cast<std::size_t>(kMissedLines)) {
            notice.reminders.push_back(
                {std::nullopt, Furrow::tr("and %1 more").arg(missed.size() - i).toStdString(), {}});
            break;
        }
        const QDateTime when = QDateTime(
            qDateOf(events::dateOfWall(missed[i].first)),
            QTime(0, 0).addSecs(static_cast<int>(events::secondOfDayOfWall(missed[i].first))));
        notice.reminders.push_back(
            {std::nullopt,
             when.toString(QStringLiteral("dd/MM HH:mm")).toStdString() + "  " + missed[i].second,
             {}});
    }
    // Kept until a check manages to post it, so a missing notification service does not lose it.
    missedBefore_ = std::move(notice);
}

// The notice about the missing service is said once and reset only when a post succeeds. A service
// that fails, works, then fails again is therefore told about twice.
bool Notifier::post(const Notice &notice) {
    std::string reason;
    if (!poster_.post(notice, reason)) {
        // What was not shown stays due and is tried again at the next minute.
        // Said once for the whole time the service is missing, whatever its reasons.
        if (!toldPosting_)
            tell_("furrow: " + Furrow::tr("no notification service on the session bus (%1); "
                                          "trying again every minute")
                                   .arg(QString::fromStdString(reason))
                                   .toStdString());
        toldPosting_ = true;
        return false;
    }
    toldPosting_ = false;
    return true;
}

// The order matters. Resuming comes first, then reading, then the missed notice, then the due and
// snoozed notices. lastCheck moves only when every post got through, so a failed minute is owed
// again.
void Notifier::check() {
    const QDateTime now = clock_.now();
    const Date today = dateOf(now.date());
    const int minute = now.time().hour() * 60 + now.time().minute();
    // Resumed once, at the first check, against that check's own now.
    if (!resumed_) {
        resumed_ = true;
        resumeFromMemory(now);
    }
    std::vector<ReminderEntry> listed;
    try {
        listed = store_.list(today);
        toldReading_.clear();
    } catch (const StorageError &error) {
        // The day is skipped this minute and read again the next.
        tellOnce(toldReading_, Furrow::tr("cannot read the reminders of %1: %2")
                                   .arg(QString::fromStdString(dayText(today)), failureText(error))
                                   .toStdString());
        // Returning before lastCheck moves leaves the minute owed. The schedule is told the day
        // was not read.
        schedule_.unread(today, minute);
        return;
    }
    // Only a positive setting moves the day file's reminders earlier.
    if (dayFileAlarm_)
        if (const std::optional<int> before = dayFileAlarm_(); before && *before > 0)
            applyDayFileAlarm(today, *before, listed);
    // refs runs parallel to listed. The store's own reminders carry empty refs, and addOccurrences
    // appends entries and refs in step.
    std::vector<std::string> refs(listed.size());
    if (events_)
        addOccurrences(now, listed, refs);
    const long long nowUtc = now.toSecsSinceEpoch();
    // Expired dismissals are dropped. Counting that as a dismissal change makes addOccurrences
    // list the events again, so an occurrence no longer dismissed rings again.
    if (std::erase_if(memory_->dismissed, [nowUtc](const auto &d) { return d.second < nowUtc; }))
        ++dismissals_;
    bool changed = false;
    if (missedBefore_) {
        // The missed notice goes before anything else. If it cannot be shown, nothing of this
        // minute is shown after it.
        if (!post(*missedBefore_))
            return;
        missedBefore_.reset();
        changed = true;
    }
    std::vector<Notice> notices = schedule_.check(today, minute, listed, &refs);
    // Reminders that fell due while the machine slept are grouped when there are many.
    std::vector<Notice> late;
    // Late notices are reminders whose first minute lies before the current minute, as after the
    // machine woke from sleep.
    for (const Notice &notice : notices)
        if (notice.kind == Notice::Kind::Reminder && notice.reminders.front().minute < minute)
            late.push_back(notice);
    std::stable_sort(late.begin(), late.end(), [](const Notice &a, const Notice &b) {
        return a.reminders.front().minute < b.reminders.front().minute;
    });
    // Fewer than kGroupedFrom late reminders are posted one by one in the loop below.
    if (static_cast<int>(late.size()) >= kGroupedFrom) {
        Notice grouped{Notice::Kind::Missed, today, {}};
        for (const Notice &notice : late)
            grouped.reminders.push_back(notice.reminders.front());
        if (static_cast<int>(grouped.reminders.size()) > kMissedLines) {
            const std::size_t more = grouped.reminders.size() - kMissedLines;
            grouped.reminders.resize(kMissedLines);
            grouped.reminders.push_back(
                {std::nullopt, Furrow::tr("and %1 more").arg(more).toStdString(), {}});
        }
        if (!post(grouped))
            return;
        // Every late notice is marked posted, including those cut into the "and N more" line.
        for (const Notice &notice : late)
            schedule_.posted(notice);
        // Removed so the loop below does not post them a second time.
        std::erase_if(notices, [minute](const Notice &n) {
            return n.kind == Notice::Kind::Reminder && n.reminders.front().minute < minute;
        });
        changed = true;
    }
    for (const Notice &notice : notices) {
        // A failed post returns at once. The rest stay due and are tried at the next minute.
        if (!post(notice))
            return;
        schedule_.posted(notice);
        changed = true;
    }
    // Snoozed notices whose delay is over.
    for (auto it = memory_->snoozed.begin(); it != memory_->snoozed.end();) {
        if (it->due > nowUtc) {
            ++it;
            continue;
        }
        if (!post(it->notice))
            break;
        it = memory_->snoozed.erase(it);
        changed = true;
    }
    memory_->lastCheck = nowUtc;
    if (changed)
        save();
}

// Each timed reminder is taken out of today's list, and it comes back only when its time, moved
// earlier by `minutes`, still falls within today. Untimed entries stay. Later days are then read
// for reminders that move into today. With 30 minutes, a reminder at 00:10 today drops out, and
// one at 00:10 tomorrow rings at 23:40 today as "text (dd/MM at 00:10)".
void Notifier::applyDayFileAlarm(const Date &today, int minutes,
                                 std::vector<ReminderEntry> &listed) {
    const long long midnight = events::wallSecondsOf(today, 0);
    std::vector<ReminderEntry> moved;
    const auto ring = [&](const Date &day, const ReminderEntry &entry, bool otherDay) {
        const std::optional<int> minute = minuteOfDay(entry.time);
        if (!minute)
            return false;
        const long long wall = events::wallSecondsOf(day, *minute * 60) - 60LL * minutes;
        if (wall >= midnight && wall < midnight + 86400) {
            const QTime at = QTime(0, 0).addSecs(*minute * 60);
            const QString text = QString::fromUtf8(std::string(trimSpaces(entry.text)));
            const QString said =
                otherDay ? Furrow::tr("%1 (%2 at %3)")
                               .arg(text, qDateOf(day).toString(QStringLiteral("dd/MM")),
                                    at.toString(QStringLiteral("HH:mm")))
                         : Furrow::tr("%1 (at %2)").arg(text, at.toString(QStringLiteral("HH:mm")));
            const int second = events::secondOfDayOfWall(wall);
            char time[16];
            std::snprintf(time, sizeof time, "%02d:%02d", second / 3600, second / 60 % 60);
            moved.push_back({time, said.toStdString()});
        }
        return true;
    };
    std::erase_if(listed, [&](const ReminderEntry &entry) { return ring(today, entry, false); });
    // The days read are those starting before tomorrow's midnight plus the lead time. 30 minutes
    // reads only tomorrow. 1500 minutes (25 hours) reads tomorrow and the day after, since day two
    // starts at +172800 s, below 86400 + 90000.
    for (long long day = midnight + 86400; day < midnight + 86400 + 60LL * minutes; day += 86400) {
        const Date d = events::dateOfWall(day);
        try {
            for (const ReminderEntry &entry : store_.list(d))
                ring(d, entry, true);
        } catch (const StorageError &) {
            // Read again at the next check; today's own reminders are not held up by it.
        }
    }
    // Moved reminders are appended after today's untouched ones, each with its new "HH:mm".
    listed.insert(listed.end(), moved.begin(), moved.end());
}

void Notifier::save() {
    try {
        memory_->save();
        toldSaving_.clear();
    } catch (const StorageError &error) {
        tellOnce(
            toldSaving_,
            Furrow::tr("cannot keep what was shown: %1").arg(failureText(error)).toStdString());
    }
}

// lastCheck moves only if a check ever ran. A run stopped before its first check then leaves the
// earlier time, and what was owed from it.
void Notifier::remember() {
    if (resumed_)
        memory_->lastCheck = clock_.now().toSecsSinceEpoch();
    save();
}

// The notice returns `minutes` after now in UTC seconds. A running timer is re-armed so that it
// wakes at that time if it comes before the next minute.
void Notifier::snooze(const Notice &notice, int minutes) {
    memory_->snoozed.push_back({clock_.now().toSecsSinceEpoch() + 60LL * minutes, notice});
    save();
    if (timer_.isActive())
        waitForNextMinute();
}

// Refs that are empty belong to the store's reminders and cannot be dismissed. A ref has the form
// file, recurrence id and alarm index, split by \x1f. "a.ics\x1f\x1f2" gives file "a.ics", an
// empty recurrence id and alarm 2. a and b differ only when both separators are present.
void Notifier::dismiss(const Notice &notice) {
    const long long nowUtc = clock_.now().toSecsSinceEpoch();
    for (const DueReminder &reminder : notice.reminders) {
        if (reminder.ref.empty())
            continue;
        // Kept until the occurrence's repetitions are surely over.
        memory_->dismissed[reminder.ref] = nowUtc + 8 * 86400LL;
        ++dismissals_;
        // Any snoozed notice holding the dismissed reminder is dropped too, so it does not come
        // back.
        std::erase_if(memory_->snoozed, [&](const SnoozedNotice &s) {
            return std::any_of(s.notice.reminders.begin(), s.notice.reminders.end(),
                               [&](const DueReminder &r) { return r.ref == reminder.ref; });
        });
        const std::size_t a = reminder.ref.find('\x1f');
        const std::size_t b = reminder.ref.rfind('\x1f');
        if (events_ && a != b)
            events_->acknowledge({reminder.ref.substr(0, a), reminder.ref.substr(a + 1, b - a - 1)},
                                 std::atoi(reminder.ref.c_str() + b + 1), nowUtc);
    }
    save();
}

void Notifier::forEachRing(
    long long fromWall, long long toWall,
    const std::function<void(long long, const std::string &, const std::string &)> &ring) {
    // An alarm rings at most a week before its occurrence, or a day after its start.
    const Date first = events::dateOfWall(fromWall - 86400);
    // Occurrences are read from a day before the range to eight days after it, so an alarm ringing
    // a week before or a day after its occurrence still falls inside.
    const Date last = events::dateOfWall(toWall + 8 * 86400);
    // An absolute alarm rings at one time for every repetition of its file, so only the first
    // occurrence seen rings it.
    std::set<std::pair<std::string, int>> fixedDone; // absolute alarms ring once per file
    for (const events::Occurrence &o : events_->occurrences(first, last)) {
        if (o.alarms.empty())
            continue;
        // A whole-day occurrence starts at its date's midnight.
        const long long startWall =
            events::wallSecondsOf(o.date, o.time ? o.time->hour * 3600 + o.time->minute * 60 : 0);
        for (const events::Alarm &alarm : o.alarms) {
            if (alarm.absolute && !fixedDone.insert({o.ref.fileName, alarm.index}).second)
                continue;
            const std::string ref =
                o.ref.fileName + '\x1f' + o.ref.recurrenceId + '\x1f' + std::to_string(alarm.index);
            // A dismissed alarm rings for none of its rings until the dismissal expires.
            if (memory_->dismissed.count(ref))
                continue;
            for (const events::Ring &r : events::ringsOf(alarm, startWall)) {
                // The bounds are inclusive at both ends.
                if (r.wall < fromWall || r.wall > toWall)
                    continue;
                ring(r.wall, ringText(o, startWall, r.wall), ref);
            }
        }
    }
}

// The day's listing is reused while the day, the folder's generation and the dismissal count stay
// the same. A source with no generation is listed again at every check.
void Notifier::addOccurrences(const QDateTime &now, std::vector<ReminderEntry> &listed,
                              std::vector<std::string> &refs) {
    for (const std::string &line : events_->refresh())
        tell_("furrow: " + line);
    const Date today = dateOf(now.date());
    // A day's listing of the folder changes only with the folder or a dismissal: worked out
    // once, not every minute.
    const std::optional<unsigned long long> generation = events_->generation();
    if (!generation || !eventsListed_ || eventsListed_->day != today ||
        eventsListed_->generation != *generation || eventsListed_->dismissals != dismissals_) {
        EventsListed fresh{today, generation.value_or(0), dismissals_, {}, {}};
        listEvents(today, fresh.listed, fresh.refs);
        eventsListed_ = std::move(fresh);
    }
    // Appended after the store's reminders, with their refs in the same order.
    listed.insert(listed.end(), eventsListed_->listed.begin(), eventsListed_->listed.end());
    refs.insert(refs.end(), eventsListed_->refs.begin(), eventsListed_->refs.end());
}

// Whole-day occurrences are always listed with no time. Timed ones without alarms are listed at
// their start with an empty ref, so they cannot be dismissed by ref. Timed ones with alarms appear
// only through their rings.
void Notifier::listEvents(const Date &today, std::vector<ReminderEntry> &listed,
                          std::vector<std::string> &refs) {
    for (const events::Occurrence &o : events_->occurrences(today, today)) {
        // The whole day's are in the day's list, alarms or not; a timed one without an
        // alarm rings at its start.
        if (!o.time) {
            listed.push_back({"", o.text});
            refs.emplace_back();
        } else if (o.alarms.empty()) {
            char time[16];
            std::snprintf(time, sizeof time, "%02d:%02d", o.time->hour, o.time->minute);
            listed.push_back({time, o.text});
            refs.emplace_back();
        }
    }
    const long long midnight = events::wallSecondsOf(today, 0);
    struct Rung {
        long long wall;
        std::string text, ref;
    };
    std::vector<Rung> rings;
    // Every ring within today, from 00:00:00 to 23:59:59.
    forEachRing(midnight, midnight + 86399,
                [&](long long wall, const std::string &text, const std::string &ref) {
                    rings.push_back({wall, text, ref});
                });
    // In the order they ring, whichever occurrence they belong to.
    std::stable_sort(rings.begin(), rings.end(),
                     [](const Rung &a, const Rung &b) { return a.wall < b.wall; });
    for (const Rung &r : rings) {
        const int second = events::secondOfDayOfWall(r.wall);
        char time[16];
        // Seconds are dropped, so a ring at 09:14:30 is listed at 09:14.
        std::snprintf(time, sizeof time, "%02d:%02d", second / 3600, second / 60 % 60);
        listed.push_back({time, r.text});
        refs.push_back(r.ref);
    }
}

void Notifier::checkAndWait() {
    try {
        check();
    } catch (const std::exception &error) {
        tell_(std::string("furrow: ") + error.what());
        // Queued, so that a failure of the first check, made before the event loop runs,
        // ends the run too.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        return;
    }
    waitForNextMinute();
}

void Notifier::waitForNextMinute() {
    const QDateTime now = clock_.now();
    const QTime time = now.time();
    // The time until the next whole minute: at 10:15:42.300 this is 60000 − 42300 = 17700 ms.
    // Since the wait is at most 60000 it fits the int below.
    long long wait = 60000 - (time.second() * 1000 + time.msec());
    // A snoozed notice comes back when its delay is over, not at the next minute after it.
    // One that is overdue is waiting for the service, tried again at the next minute.
    const long long nowMs = now.toMSecsSinceEpoch();
    for (const SnoozedNotice &snoozed : memory_->snoozed)
        if (snoozed.due * 1000 > nowMs)
            wait = std::min(wait, snoozed.due * 1000 - nowMs);
    timer_.start(static_cast<int>(wait));
}

// The program folder's furrowbook.svg is given as a file URL when it is a file. Otherwise a theme
// icon name is used.
QString notificationIcon(const std::string &programFolder) {
    const QFileInfo icon(QString::fromStdString(programFolder) + QStringLiteral("/furrowbook.svg"));
    if (icon.isFile())
        return QUrl::fromLocalFile(icon.absoluteFilePath()).toString();
    return QStringLiteral("x-office-calendar");
}

int runNotify(Invocation &invocation) {
    QCommandLineParser parser;
    if (const std::optional<int> done = parseVerbArguments(invocation, parser))
        return *done;
    // notify takes no positional arguments: the first one is named in the usage error.
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(Furrow::tr("notify: unexpected argument '%1'")
                             .arg(parser.positionalArguments().first())
                             .toStdString());
    CompanionServices &services = invocation.services;
    const ProgramLocation location = locateProgram(invocation);
    return notifyUntilStopped(
        location, services.executablePath, services.fs, services.clock,
        [&services](const std::string &line) { services.err << line << std::endl; },
        [&location, &services](const Date &day) {
            openCalendarOn(location, {day.day, day.month}, services);
        });
}

// The order of steps matters. The memory is loaded before the notifier reads it, and the responder
// and the day-file alarm are set before the first check. After the event loop ends, remember saves
// the last check. The setting is kept in a std::optional, so a missing or unreadable settings file
// gives none and no reminder is moved.
int notifyUntilStopped(const ProgramLocation &location, const std::string &executablePath,
                       FileSystem &fs, const Clock &clock, const TellLine &tell,
                       const DesktopNotifications::OpenDay &open) {
    QuitOnSignal quitOnSignal;
    ReminderStore store(location.folder, fs);
    DesktopNotifications desktop(QDBusConnection::sessionBus(), notificationIcon(location.folder),
                                 open, tell);
    EventsOnDemand events(executablePath, location.folder);
    NotifyMemory memory(location.folder, fs);
    memory.load();
    Notifier notifier(store, clock, desktop, tell, &events, &memory);
    // The setting read again whenever its file changes.
    FileStamp settingsStamp;
    std::optional<int> dayFileAlarm;
    notifier.setDayFileAlarm([&]() {
        const FileStamp now = fs.stamp(events::alarmSettingsPath(location.folder));
        // The settings file is read again only when its stamp changes. A read that fails clears
        // the setting until the file changes again.
        if (!(now == settingsStamp)) {
            settingsStamp = now;
            try {
                dayFileAlarm = events::loadAlarmSettings(location.folder, fs).dayFileMinutesBefore;
            } catch (const StorageError &) {
                dayFileAlarm.reset();
            }
        }
        return dayFileAlarm;
    });
    desktop.setRespond([&notifier](const Notice &notice, int minutes) {
        // A positive delay snoozes the notice; 0 dismisses it.
        if (minutes > 0)
            notifier.snooze(notice, minutes);
        else
            notifier.dismiss(notice);
    });
    notifier.start();
    const int status = QCoreApplication::exec();
    // Runs after the loop has ended, on a quit or a signal, so that the next run resumes from this
    // moment.
    notifier.remember();
    return status;
}

} // namespace fb

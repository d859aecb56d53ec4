// The notifier's minute-by-minute checks and the `notify` run.
#include "notifier.h"

#include "events_on_demand.h"
#include "i18n/plain_text.h"
#include "open_date.h"
#include "program_location.h"
#include "quit_on_signal.h"
#include "storage/storage_error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDateTime>
#include <QFileInfo>
#include <QUrl>
#include <ostream>

namespace fb {

namespace {

std::string dayText(const Date &day) {
    return std::to_string(day.day) + "/" + std::to_string(day.month) + "/" +
           std::to_string(day.year);
}

} // namespace

Notifier::Notifier(ReminderStore &store, const Clock &clock, NotificationPoster &poster,
                   std::ostream &errors, events::OccurrenceSource *events)
    : Notifier(
          store, clock, poster, [&errors](const std::string &line) { errors << line << std::endl; },
          events) {}

Notifier::Notifier(ReminderStore &store, const Clock &clock, NotificationPoster &poster,
                   TellLine tell, events::OccurrenceSource *events)
    : store_(store), events_(events), clock_(clock), poster_(poster), tell_(std::move(tell)) {
    // Woken once a minute, right at its start: a coarse timer could wake it seconds early.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Notifier::checkAndWait);
}

void Notifier::start() {
    checkAndWait();
}

void Notifier::tellOnce(std::string &told, const std::string &problem) {
    if (problem != told)
        tell_("furrow: " + problem);
    told = problem;
}

void Notifier::check() {
    const QDateTime now = clock_.now();
    const Date today{now.date().day(), now.date().month(), now.date().year()};
    const int minute = now.time().hour() * 60 + now.time().minute();
    std::vector<ReminderEntry> listed;
    try {
        listed = store_.list(today);
        toldReading_.clear();
    } catch (const StorageError &error) {
        // The day is skipped this minute and read again the next.
        tellOnce(toldReading_, Furrow::tr("cannot read the reminders of %1: %2")
                                   .arg(QString::fromStdString(dayText(today)), failureText(error))
                                   .toStdString());
        schedule_.unread(today, minute);
        return;
    }
    if (events_)
        addOccurrences(now, listed);
    for (const Notice &notice : schedule_.check(today, minute, listed)) {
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
            return;
        }
        toldPosting_ = false;
        schedule_.posted(notice);
    }
}

void Notifier::addOccurrences(const QDateTime &now, std::vector<ReminderEntry> &listed) {
    for (const std::string &line : events_->refresh())
        tell_("furrow: " + line);
    const QDate today = now.date();
    const QDate tomorrow = today.addDays(1);
    // An alarm can fall due today for an occurrence of tomorrow morning.
    for (const events::Occurrence &o :
         events_->occurrences({today.day(), today.month(), today.year()},
                              {tomorrow.day(), tomorrow.month(), tomorrow.year()})) {
        const QDate date(o.date.year, o.date.month, o.date.day);
        if (!o.time) {
            if (date == today)
                listed.push_back({"", o.text});
            continue;
        }
        const QDateTime start(date, QTime(o.time->hour, o.time->minute));
        const int before = o.alarmMinutesBefore.value_or(0);
        const QDateTime due = start.addSecs(-60LL * before);
        if (due.date() != today)
            continue;
        std::string text = o.text;
        if (before > 0)
            text = Furrow::tr("%1 (at %2)")
                       .arg(QString::fromStdString(o.text), start.toString(QStringLiteral("HH:mm")))
                       .toStdString();
        listed.push_back({due.toString(QStringLiteral("HH:mm")).toStdString(), text});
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
    const QTime now = clock_.now().time();
    timer_.start(60000 - (now.second() * 1000 + now.msec()));
}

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

int notifyUntilStopped(const ProgramLocation &location, const std::string &executablePath,
                       FileSystem &fs, const Clock &clock, const TellLine &tell,
                       const DesktopNotifications::OpenDay &open) {
    QuitOnSignal quitOnSignal;
    ReminderStore store(location.folder, fs);
    DesktopNotifications desktop(QDBusConnection::sessionBus(), notificationIcon(location.folder),
                                 open, tell);
    EventsOnDemand events(executablePath, location.folder);
    Notifier notifier(store, clock, desktop, tell, &events);
    notifier.start();
    return QCoreApplication::exec();
}

} // namespace fb

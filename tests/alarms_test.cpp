// Alarms rung by the notifier: every kind of trigger at its minute, snooze, dismissal across
// restarts, and what fell due while nothing ran shown once.
#include "companion/add_reminder.h"
#include "companion/notification_service.h"
#include "companion/notifier.h"
#include "companion_fixture.h"
#include "events/alarm_settings.h"
#include "events/alarm_text.h"
#include "events/events_folder.h"
#include "events/indexed_events.h"
#include "events/kept_in_folder.h"
#include "ical/ical_export.h"
#include "ical/ical_import.h"
#include "scoped_time_zone.h"
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>

#include <filesystem>
#include <memory>
#include <sstream>

namespace fb {
namespace {

using test::FixedClock;
using test::TempFolder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each notice as "summary|body"; the notices themselves kept for answering them.
class RecordedPoster final : public NotificationPoster {
public:
    // Records each notice as "summary|body" and keeps the notice itself for snooze and dismiss.
    // Every post succeeds and the reason string is never set.
    bool post(const Notice &notice, std::string &) override {
        posts.push_back(summaryOf(notice) + "|" + bodyOf(notice));
        notices.push_back(notice);
        return true;
    }
    std::vector<std::string> posts;
    std::vector<Notice> notices;
};

// Parses "yyyy-MM-dd HH:mm" as local time; the fixture fixes the zone at UTC, so these times are
// UTC as well.
QDateTime at(const char *when) {
    return QDateTime::fromString(QString::fromLatin1(when), QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Wraps VEVENT text in the VCALENDAR envelope, with CRLF line ends.
std::string event(const std::string &body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\n" + body + "END:VCALENDAR\r\n";
}

// A display alarm with the given TRIGGER line, then any further property lines before END:VALARM.
std::string alarm(const std::string &trigger, const std::string &more = "") {
    return "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\n" + trigger + "\r\n" + more +
           "END:VALARM\r\n";
}

// The table: one event of each kind of alarm, and a day file's timed reminder.
const std::pair<const char *, std::string> kEvents[] = {
    {"dentist.ics", event("BEGIN:VEVENT\r\nUID:dentist\r\nDTSTART:20261214T093000\r\n"
                          "SUMMARY:Dentist\r\n" +
                          alarm("TRIGGER:-PT3M") +
                          "BEGIN:VALARM\r\nACTION:EMAIL\r\nDESCRIPTION:x\r\nSUMMARY:x\r\n"
                          "ATTENDEE:mailto:a@example.org\r\nTRIGGER:-PT1H\r\nEND:VALARM\r\n"
                          "END:VEVENT\r\n")},
    {"birthday.ics", event("BEGIN:VEVENT\r\nUID:birthday\r\nDTSTART;VALUE=DATE:19901214\r\n"
                           "RRULE:FREQ=YEARLY\r\nSUMMARY:Mum's birthday\r\n" +
                           alarm("TRIGGER:-PT15H") + "END:VEVENT\r\n")},
    {"bins.ics", event("BEGIN:VEVENT\r\nUID:bins\r\nDTSTART;VALUE=DATE:20261215\r\n"
                       "SUMMARY:Bins\r\n" +
                       alarm("TRIGGER:-P1D") + "END:VEVENT\r\n")},
    {"standup.ics",
     event("BEGIN:VEVENT\r\nUID:standup\r\nDTSTART:20261201T100000\r\n"
           "RRULE:FREQ=WEEKLY;BYDAY=MO,TU\r\nSUMMARY:Stand-up\r\n" +
           alarm("TRIGGER:-PT10M") +
           "END:VEVENT\r\nBEGIN:VEVENT\r\nUID:standup\r\nRECURRENCE-ID:20261214T100000\r\n"
           "DTSTART:20261214T110000\r\nSUMMARY:Stand-up\r\n" +
           alarm("TRIGGER:-PT10M") + "END:VEVENT\r\n")},
    {"meeting.ics", event("BEGIN:VEVENT\r\nUID:meeting\r\nDTSTART:20261213T140000\r\n"
                          "DTEND:20261213T150000\r\nSUMMARY:Meeting\r\n" +
                          alarm("TRIGGER;RELATED=END:-PT5M") + "END:VEVENT\r\n")},
    {"rent.ics", event("BEGIN:VEVENT\r\nUID:rent\r\nDTSTART:20261220T090000\r\n"
                       "SUMMARY:Pay rent\r\n" +
                       alarm("TRIGGER;VALUE=DATE-TIME:20261213T120000Z") + "END:VEVENT\r\n")},
    {"pills.ics",
     event("BEGIN:VEVENT\r\nUID:pills\r\nDTSTART:20261213T200000\r\n"
           "SUMMARY:Pills\r\n" +
           alarm("TRIGGER:-PT10M", "REPEAT:3\r\nDURATION:PT5M\r\n") + "END:VEVENT\r\n")},
    {"call.ics", event("BEGIN:VEVENT\r\nUID:call\r\nDTSTART;TZID=America/New_York:"
                       "20261213T080000\r\nSUMMARY:Call NY\r\n" +
                       alarm("TRIGGER:-PT30M") + "END:VEVENT\r\n")},
};

// A program folder holding the table, and notifiers over it that tests start and stop.
class AlarmsTest : public ::testing::Test {
protected:
    // Makes the month folders, writes every table event into the events folder, adds a one-day
    // "Tea" at 16:00 on 13 December 2026 to the day files, then starts the first run.
    void SetUp() override {
        store.ensureMonthFolders();
        std::filesystem::create_directories(folder / "events");
        for (const auto &[name, text] : kEvents)
            test::writeBytes(folder / "events" / name, Bytes(text.begin(), text.end()));
        ReminderRecord tea = test::oneDayReminder("Tea", 2026, "16:00");
        store.append(13, 12, tea);
        startRun();
    }

    // A run of `furrow notify`: its memory read from the private file, as at a start.
    void startRun() {
        // Built in order: the memory is loaded before the notifier gets it, the index reads the
        // events folder and IndexedEvents reads the index, so each is held in a member that
        // outlives what uses it.
        memory = std::make_unique<NotifyMemory>(folder.str(), realFileSystem());
        memory->load();
        eventsFolder = std::make_unique<events::EventsFolder>(folder.str());
        index = std::make_unique<events::EventIndex>(*eventsFolder);
        indexed = std::make_unique<events::IndexedEvents>(*index);
        notifier =
            std::make_unique<Notifier>(store, clock, poster, errors, indexed.get(), memory.get());
    }
    // remember is called before the notifier goes; the restart tests rely on the next startRun
    // loading the snoozes, dismissals and last check kept by it.
    void stopRun() {
        notifier->remember();
        notifier.reset();
    }

    // Sets the clock, clears older posts and runs one check, so only this check's posts come back.
    std::vector<std::string> checkAt(const QDateTime &when) {
        clock.set(when);
        poster.posts.clear();
        notifier->check();
        return poster.posts;
    }
    std::vector<std::string> checkAt(const char *when) { return checkAt(at(when)); }

    // Checks minute by minute over [from, to), collecting "yyyy-MM-dd HH:mm summary|body".
    std::vector<std::string> runMinutes(const char *from, const char *to) {
        // The end is left out: from 16:01 to 16:06 it checks 16:01 through 16:05, five checks.
        std::vector<std::string> seen;
        for (QDateTime t = at(from); t < at(to); t = t.addSecs(60))
            for (const std::string &post : checkAt(t))
                seen.push_back(t.toString(QStringLiteral("yyyy-MM-dd HH:mm ")).toStdString() +
                               post);
        return seen;
    }

    // Declared first, so UTC is in force before the clock's start time is parsed and stays so
    // until every other member is gone.
    test::ScopedTimeZone zone{"UTC"};
    TempFolder folder;
    ReminderStore store{folder.str()};
    FixedClock clock{at("2026-12-13 08:00")};
    RecordedPoster poster;
    std::ostringstream errors;
    std::unique_ptr<NotifyMemory> memory;
    std::unique_ptr<events::EventsFolder> eventsFolder;
    std::unique_ptr<events::EventIndex> index;
    std::unique_ptr<events::IndexedEvents> indexed;
    std::unique_ptr<Notifier> notifier;
};

// Checks every minute from 08:00 on the 13th to noon on the 15th. The all-day birthday on the 14th
// with -PT15H rings at 09:00 on the 13th; the meeting ends at 15:00, so RELATED=END with -PT5M
// gives 14:55; 08:00 in New York is 13:00 UTC in December, less 30 minutes gives 12:30.
TEST_F(AlarmsTest, EachAlarmRingsAtItsMinute) {
    // Pills rings at 19:50, then REPEAT:3 every 5 minutes gives 19:55, 20:00 and 20:05. Bins, all
    // day on the 15th with -P1D, rings at 00:00 on the 14th. Monday the 14th's stand-up was moved
    // to 11:00, so 10:50; Tuesday the 15th keeps 10:00, so 09:50. The dentist's email alarm never
    // posts.
    EXPECT_THAT(runMinutes("2026-12-13 08:00", "2026-12-15 12:00"),
                ElementsAre("2026-12-13 09:00 Reminder|09:00  Mum's birthday (14/12)",
                            "2026-12-13 12:00 Reminder|12:00  Pay rent (20/12 at 09:00)",
                            "2026-12-13 12:30 Reminder|12:30  Call NY (at 13:00)",
                            "2026-12-13 14:55 Reminder|14:55  Meeting (at 14:00)",
                            "2026-12-13 16:00 Reminder|16:00  Tea",
                            "2026-12-13 19:50 Reminder|19:50  Pills (at 20:00)",
                            "2026-12-13 19:55 Reminder|19:55  Pills (at 20:00)",
                            "2026-12-13 20:00 Reminder|20:00  Pills",
                            "2026-12-13 20:05 Reminder|20:05  Pills (at 20:00)",
                            "2026-12-14 00:00 Reminders for today|Mum's birthday",
                            "2026-12-14 00:00 Reminder|00:00  Bins (15/12)",
                            "2026-12-14 09:27 Reminder|09:27  Dentist (at 09:30)",
                            "2026-12-14 10:50 Reminder|10:50  Stand-up (at 11:00)",
                            "2026-12-15 00:00 Reminders for today|Bins",
                            "2026-12-15 09:50 Reminder|09:50  Stand-up (at 10:00)"));
    EXPECT_EQ(errors.str(), "");
}

// A 5-minute snooze of Tea at 16:00 brings back the same "16:00  Tea" body at 16:05. A 10-minute
// snooze taken at 16:05 still rings at 16:15 after a restart, so snoozes live in the notifier's
// memory.
TEST_F(AlarmsTest, SnoozeRingsAgainAfterItsDelayAlsoAfterARestart) {
    ASSERT_THAT(checkAt("2026-12-13 16:00"), ElementsAre("Reminder|16:00  Tea"));
    notifier->snooze(poster.notices.back(), 5);
    EXPECT_THAT(runMinutes("2026-12-13 16:01", "2026-12-13 16:06"),
                ElementsAre("2026-12-13 16:05 Reminder|16:00  Tea"));
    notifier->snooze(poster.notices.back(), 10);
    stopRun();
    startRun();
    EXPECT_THAT(runMinutes("2026-12-13 16:07", "2026-12-13 16:30"),
                ElementsAre("2026-12-13 16:15 Reminder|16:00  Tea"));
    // Snoozing wrote nothing into the events folder or the day files.
    EXPECT_EQ(eventsFolder->read("pills.ics"), kEvents[6].second);
}

TEST_F(AlarmsTest, DismissedAlarmStaysDismissedAcrossRestartsAndOnOtherDevices) {
    ASSERT_THAT(checkAt("2026-12-13 19:50"), ElementsAre("Reminder|19:50  Pills (at 20:00)"));
    notifier->snooze(poster.notices.back(), 15);
    // Snoozed and then dismissed: neither the snooze at 20:05 nor the repeats at 19:55, 20:00 and
    // 20:05 ring afterwards.
    notifier->dismiss(poster.notices.back());
    // Recorded on the VALARM, every other byte kept.
    const std::string before = kEvents[6].second;
    std::string expected = before;
    // ACKNOWLEDGED holds the dismissed ring's time, 19:50 UTC, inserted before the first
    // END:VALARM, which is the pills' only alarm.
    expected.insert(expected.find("END:VALARM"), "ACKNOWLEDGED:20261213T195000Z\r\n");
    EXPECT_EQ(eventsFolder->read("pills.ics"), expected);
    EXPECT_THAT(runMinutes("2026-12-13 19:51", "2026-12-13 19:53"), IsEmpty());
    stopRun();
    startRun();
    EXPECT_THAT(runMinutes("2026-12-13 19:54", "2026-12-13 20:30"), IsEmpty());
    // Another device, without this one's private file, reads the dismissal from the file.
    stopRun();
    // Without the private memory file the next run has only the ACKNOWLEDGED line to go on.
    std::filesystem::remove(folder / ".furrow-notify");
    startRun();
    EXPECT_THAT(runMinutes("2026-12-13 19:54", "2026-12-13 20:30"), IsEmpty());
}

// From 11:50 to 13:50 the clock skips many minutes: rent at 12:00, the call at 12:30 and lunch at
// 13:00 come as one "Missed reminders" notice, one line each in time order, and none rings again
// in the minutes after.
TEST_F(AlarmsTest, SleepShowsTheMissedAlarmsOnceGrouped) {
    store.append(13, 12, test::oneDayReminder("Lunch", 2026, "13:00"));
    ASSERT_THAT(checkAt("2026-12-13 11:50"), IsEmpty());
    // The wall clock jumps two hours: the machine slept.
    EXPECT_THAT(checkAt("2026-12-13 13:50"),
                ElementsAre("Missed reminders|12:00  Pay rent (20/12 at 09:00)\n"
                            "12:30  Call NY (at 13:00)\n13:00  Lunch"));
    EXPECT_THAT(runMinutes("2026-12-13 13:51", "2026-12-13 14:00"), IsEmpty());
}

// The last check was 19:45 on the 13th and the next is 09:30 on the 14th. The pills rings of the
// 13th come grouped, each line dated "13/12"; the 14th's list, the Bins alarm and the dentist
// follow as notices of their own.
TEST_F(AlarmsTest, AlarmsMissedWhileNotRunningAreShownOnceAtTheNextStart) {
    ASSERT_THAT(checkAt("2026-12-13 19:45"), IsEmpty());
    stopRun();
    startRun();
    EXPECT_THAT(checkAt("2026-12-14 09:30"),
                ElementsAre("Missed reminders|13/12 19:50  Pills (at 20:00)\n"
                            "13/12 19:55  Pills (at 20:00)\n13/12 20:00  Pills\n"
                            "13/12 20:05  Pills (at 20:00)",
                            "Reminders for today|Mum's birthday", "Reminder|00:00  Bins (15/12)",
                            "Reminder|09:27  Dentist (at 09:30)"));
    EXPECT_THAT(runMinutes("2026-12-14 09:31", "2026-12-14 09:40"), IsEmpty());
    // A restart the same day shows what fell due meanwhile, and nothing twice.
    stopRun();
    startRun();
    // The run before checked up to 09:39, so after this restart only the stand-up alarm at 10:50
    // has fallen due since, and nothing earlier comes again.
    EXPECT_THAT(checkAt("2026-12-14 10:55"), ElementsAre("Reminder|10:50  Stand-up (at 11:00)"));
}

TEST_F(AlarmsTest, ManyMissedAreCountedBeyondTheNoticesLines) {
    for (int minute = 0; minute < Notifier::kMissedLines + 2; ++minute)
        store.append(
            13, 12,
            test::oneDayReminder("Step", 2026, ("10:" + std::to_string(10 + minute)).c_str()));
    ASSERT_THAT(checkAt("2026-12-13 10:00"), IsEmpty());
    const std::vector<std::string> posted = checkAt("2026-12-13 11:00");
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_THAT(posted[0], ::testing::StartsWith("Missed reminders|10:10  Step\n"));
    EXPECT_THAT(posted[0], ::testing::EndsWith("\n10:19  Step\nand 2 more"));
}

// Encoding then decoding must give back lastCheck, dismissed and snoozed unchanged, although the
// strings hold a tab, a backslash before n, a real line end and \x1f separators.
TEST(NotifyMemoryTest, KeepsTextsWithTabsAndLineEnds) {
    NotifyMemory m;
    m.lastCheck = 1781000000;
    // Each literal is split after \x1f because a hex escape would otherwise swallow the digits
    // that follow.
    m.dismissed["a.ics\x1f"
                "20261213T200000\x1f"
                "0"] = 1782000000;
    m.snoozed.push_back({1781000300,
                         {Notice::Kind::TodayList,
                          {13, 12, 2026},
                          {{std::nullopt, "tab\there\\n", ""},
                           {615, "line\nend",
                            "r\x1f"
                            "1"}}}});
    NotifyMemory back;
    NotifyMemory::decode(NotifyMemory::encode(m), back);
    EXPECT_EQ(back.lastCheck, m.lastCheck);
    EXPECT_EQ(back.dismissed, m.dismissed);
    EXPECT_EQ(back.snoozed, m.snoozed);
    // A text without the expected first line is refused: lastCheck, still set from the first
    // decode, ends up empty even though a "last" line follows.
    NotifyMemory::decode("not ours\nlast\t5\n", back);
    EXPECT_FALSE(back.lastCheck);
}

// --alarm: the reminder goes to the events folder with one VALARM per alarm asked for.
TEST(AddAlarmTest, WritesOneDisplayAlarmPerOption) {
    // Alarm options read as minutes: 15m, 1h as 60, 0, and 2d as 2880; the second 15m is dropped
    // and first order kept. count 1 stores a single occurrence. triggerBefore writes the largest
    // whole unit, and 0 as PT0S.
    AddArguments a;
    a.date = "2026-12-14";
    a.time = "9:30";
    a.text = "Dentist";
    a.alarms = {"15m", "1h", "0", "2d", "15m"};
    const ReminderToAdd planned = planAdd(a);
    ASSERT_TRUE(std::holds_alternative<events::NewSeries>(planned));
    const events::NewSeries &series = std::get<events::NewSeries>(planned);
    EXPECT_THAT(series.alarms, ElementsAre(15, 60, 0, 2880));
    EXPECT_EQ(series.rule.count, 1);
    EXPECT_EQ(series.time, (events::TimeOfDay{9, 30}));
    EXPECT_EQ(events::triggerBefore(15), "-PT15M");
    EXPECT_EQ(events::triggerBefore(60), "-PT1H");
    EXPECT_EQ(events::triggerBefore(2880), "-P2D");
    EXPECT_EQ(events::triggerBefore(0), "PT0S");
    a.yearly = true;
    EXPECT_EQ(std::get<events::NewSeries>(planAdd(a)).rule.frequency, events::Frequency::yearly);
    // Each of these fails with UsageError: among them a number with no unit, a unit with no
    // number, a sign, a fraction and an empty text.
    for (const char *bad : {"15", "m", "-5m", "1y", "99999w", "1.5h", ""}) {
        a.alarms = {bad};
        EXPECT_THROW(planAdd(a), UsageError) << bad;
    }
}

// Adds a 17:00 Train with alarms 20 and 60 minutes before. At 16:00 Tea and Train's hour alarm
// both post, Tea first, then Train again at 16:40.
TEST_F(AlarmsTest, AddedAlarmRingsAtItsMinute) {
    AddArguments a;
    a.date = "2026-12-13";
    a.time = "17:00";
    a.text = "Train";
    a.alarms = {"20m", "1h"};
    eventsFolder->addSeries(std::get<events::NewSeries>(planAdd(a)));
    EXPECT_THAT(runMinutes("2026-12-13 15:58", "2026-12-13 17:01"),
                ElementsAre("2026-12-13 16:00 Reminder|16:00  Tea",
                            "2026-12-13 16:00 Reminder|16:00  Train (at 17:00)",
                            "2026-12-13 16:40 Reminder|16:40  Train (at 17:00)"));
}

// Import and export keep an event's alarms as they came: every VALARM, rung here or not.
TEST(AlarmsKept, ImportThenExportGivesTheSameAlarms) {
    test::ScopedTimeZone zone("UTC");
    // Alarms of several kinds, rung here or not: one acknowledged, an AUDIO one with REPEAT and an
    // absolute trigger, and an EMAIL one with an X- property. The export text must hold them
    // unchanged, and importing that text into a second folder must store the same file.
    const std::string alarms =
        alarm("TRIGGER:-PT3M") +
        alarm("TRIGGER;RELATED=END:PT5M", "ACKNOWLEDGED:20261201T080000Z\r\n") +
        "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER;VALUE=DATE-TIME:20261213T120000Z\r\n"
        "REPEAT:3\r\nDURATION:PT5M\r\nEND:VALARM\r\n"
        "BEGIN:VALARM\r\nACTION:EMAIL\r\nDESCRIPTION:x\r\nSUMMARY:x\r\n"
        "ATTENDEE:mailto:a@example.org\r\nTRIGGER:-P1D\r\nX-PHONE-SNOOZE:1\r\nEND:VALARM\r\n";
    const std::string text = event("BEGIN:VEVENT\r\nUID:choir@phone\r\nDTSTAMP:20261101T000000Z\r\n"
                                   "DTSTART:20261202T190000\r\nRRULE:FREQ=WEEKLY\r\n"
                                   "SUMMARY:Choir\r\n" +
                                   alarms + "END:VEVENT\r\n");
    TempFolder from, to;
    ReminderStore fromStore(from.str()), toStore(to.str());
    fromStore.ensureMonthFolders();
    toStore.ensureMonthFolders();
    events::EventsFolder fromEvents(from.str()), toEvents(to.str());
    events::KeptInFolder fromKept(fromEvents), toKept(toEvents);
    ical::importCalendar(text, fromStore, fromKept);
    const ical::ExportedCalendar exported = ical::exportCalendar(fromStore, 0, fromKept);
    EXPECT_NE(exported.text.find(alarms), std::string::npos) << exported.text;
    ical::importCalendar(exported.text, toStore, toKept);
    EXPECT_EQ(toEvents.read("choir@phone.ics"), fromEvents.read("choir@phone.ics"));
    EXPECT_NE(toEvents.read("choir@phone.ics").value_or("").find(alarms), std::string::npos);
}

// "Remind me" changes one alarm: its TRIGGER, or the VALARM added or taken away whole.
TEST(AlarmsKept, ChangingTheShownAlarmLeavesTheOthersByteForByte) {
    // The email alarm has the same -PT15M trigger as the shown display alarm, yet every case
    // expects only the display alarm to change.
    const std::string others = alarm("TRIGGER;RELATED=END:-PT5M") +
                               "BEGIN:VALARM\r\nACTION:EMAIL\r\nDESCRIPTION:x\r\nSUMMARY:x\r\n"
                               "ATTENDEE:mailto:a@example.org\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
    const std::string head = "BEGIN:VEVENT\r\nUID:m\r\nDTSTART:20261213T140000\r\n"
                             "DTEND:20261213T150000\r\nSUMMARY:Meeting\r\n";
    const std::string shown = "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Go\r\n"
                              "TRIGGER:-PT15M\r\nEND:VALARM\r\n";
    const struct {
        const char *name;
        std::string before;
        std::optional<int> was, now;
        std::string after;
    } cases[] = {
        {"Changed", head + others + shown + "END:VEVENT\r\n", 15, 30,
         head + others +
             "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Go\r\nTRIGGER:-PT30M\r\n"
             "END:VALARM\r\nEND:VEVENT\r\n"},
        {"Added", head + others + "END:VEVENT\r\n", std::nullopt, 0,
         head + others + events::alarmBlock(0, "Meeting") + "END:VEVENT\r\n"},
        {"Removed", head + shown + others + "END:VEVENT\r\n", 15, std::nullopt,
         head + others + "END:VEVENT\r\n"},
        {"Unchanged", head + shown + others + "END:VEVENT\r\n", 15, 15,
         head + shown + others + "END:VEVENT\r\n"},
    };
    // Each case runs in a fresh folder, with the event written as raw bytes.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::filesystem::create_directories(folder / "events");
        const std::string text = event(c.before);
        test::writeBytes(folder / "events" / "m.ics", Bytes(text.begin(), text.end()));
        events::EventsFolder eventsFolder(folder.str());
        // alarmWas is what the dialog showed and alarm the new choice. "Added" appends alarmBlock
        // as the event's last component, "Removed" takes the block out whole, and equal values
        // leave the file as it was.
        events::SeriesChange change;
        change.alarmWas = c.was;
        change.alarm = c.now;
        ASSERT_TRUE(eventsFolder.changeSeries("m.ics", change));
        EXPECT_EQ(eventsFolder.read("m.ics"), event(c.after));
    }
    // P1DT2H3M4S negated is -93784 seconds; a week is 604800. "-PT" with no parts, "PT5" with no
    // unit and "P1H" with hours before any T all give nullopt.
    EXPECT_EQ(events::durationSeconds("-P1DT2H3M4S"), -(86400 + 7200 + 180 + 4));
    EXPECT_EQ(events::durationSeconds("P2W"), 2 * 604800);
    EXPECT_EQ(events::durationSeconds("-PT"), std::nullopt);
    EXPECT_EQ(events::durationSeconds("PT5"), std::nullopt);
    EXPECT_EQ(events::durationSeconds("P1H"), std::nullopt);
}

// A poster that shows each notice on the session bus's real notification server, and
// records what the server took.
class ServerPoster final : public NotificationPoster {
public:
    // Records only notices the server took; a refused post returns false with the server's reason
    // and is not recorded.
    explicit ServerPoster(DesktopNotifications &server) : server_(server) {}
    bool post(const Notice &notice, std::string &reason) override {
        if (!server_.post(notice, reason))
            return false;
        posts.push_back(summaryOf(notice) + "|" + bodyOf(notice));
        return true;
    }
    std::vector<std::string> posts;

private:
    DesktopNotifications &server_;
};

// The user chooses an action of the notice the server showed last, as the server tells it.
void chooseOnServer(uint id, const char *action, const std::function<bool()> &done) {
    // Builds the ActionInvoked signal of the freedesktop notification interface with the notice id
    // and action key, sends it on the session bus, then processes events for up to 5 seconds until
    // done() holds.
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    signal << id << QString::fromLatin1(action);
    ASSERT_TRUE(QDBusConnection::sessionBus().send(signal));
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Inside this void helper a failed ASSERT returns only from the helper; the calling test goes
    // on.
    ASSERT_TRUE(done()) << action;
}

// Run by tests/companion/alarms_server.sh on a private bus with dunst, which then reads the
// Notify calls the bus carried.
TEST_F(AlarmsTest, OnARealNotificationServer) {
    // Skipped unless FB_NOTIFY_SERVER is set in the environment.
    if (qEnvironmentVariableIsEmpty("FB_NOTIFY_SERVER"))
        GTEST_SKIP() << "run by tests/companion/alarms_server.sh";
    store.append(13, 12, test::oneDayReminder("Lunch", 2026, "13:00"));
    DesktopNotifications server(
        QDBusConnection::sessionBus(), QStringLiteral("x-office-calendar"), [](const Date &) {},
        [](const std::string &) {});
    ServerPoster shown(server);
    std::vector<std::string> seen;
    // startRun builds a notifier on the recording poster, which is then replaced by one posting
    // through the server. setRespond sends the server's answers back: a positive minute count
    // snoozes, anything else dismisses.
    const auto startOnServer = [&] {
        startRun();
        notifier =
            std::make_unique<Notifier>(store, clock, shown, errors, indexed.get(), memory.get());
        server.setRespond([this](const Notice &notice, int minutes) {
            if (minutes > 0)
                notifier->snooze(notice, minutes);
            else
                notifier->dismiss(notice);
        });
    };
    // As runMinutes, but stamps each post with "dd HH:mm" and adds it to `seen` across calls.
    const auto run = [&](const char *from, const char *to) {
        for (QDateTime t = at(from); t < at(to); t = t.addSecs(60)) {
            clock.set(t);
            shown.posts.clear();
            notifier->check();
            for (const std::string &post : shown.posts)
                seen.push_back(t.toString(QStringLiteral("dd HH:mm ")).toStdString() + post);
        }
    };
    startOnServer();
    run("2026-12-13 08:00", "2026-12-13 11:51");
    // Asleep for two hours.
    run("2026-12-13 13:50", "2026-12-13 16:01");
    // Answers the 16:00 Tea notice with snooze-5, waiting until the memory holds a snooze; Tea
    // then comes again at 16:05.
    chooseOnServer(server.lastShown(), "snooze-5", [&] { return !memory->snoozed.empty(); });
    run("2026-12-13 16:01", "2026-12-13 19:51");
    // Dismisses the 19:50 pills notice, waiting for the memory to record it; its later repeats
    // stay absent even across the restart.
    chooseOnServer(server.lastShown(), "dismiss", [&] { return !memory->dismissed.empty(); });
    stopRun();
    startOnServer();
    run("2026-12-13 19:51", "2026-12-15 10:00");
    // The same rings as the minute table, except the skipped 11:51 to 13:50 comes grouped, Tea
    // comes again after the snooze, and the dismissed pills repeats are gone.
    EXPECT_THAT(seen, ElementsAre("13 09:00 Reminder|09:00  Mum's birthday (14/12)",
                                  "13 13:50 Missed reminders|12:00  Pay rent (20/12 at 09:00)\n"
                                  "12:30  Call NY (at 13:00)\n13:00  Lunch",
                                  "13 14:55 Reminder|14:55  Meeting (at 14:00)",
                                  "13 16:00 Reminder|16:00  Tea", "13 16:05 Reminder|16:00  Tea",
                                  "13 19:50 Reminder|19:50  Pills (at 20:00)",
                                  "14 00:00 Reminders for today|Mum's birthday",
                                  "14 00:00 Reminder|00:00  Bins (15/12)",
                                  "14 09:27 Reminder|09:27  Dentist (at 09:30)",
                                  "14 10:50 Reminder|10:50  Stand-up (at 11:00)",
                                  "15 00:00 Reminders for today|Bins",
                                  "15 09:50 Reminder|09:50  Stand-up (at 10:00)"));
    EXPECT_EQ(errors.str(), "");
}

// The setting gives every timed reminder of the day files an alarm; the files stay as they are.
TEST_F(AlarmsTest, DayFilesTimedRemindersRingTheSetMinutesEarlier) {
    // With the setting at 15, Tea at 16:00 rings at 15:45 and the 00:10 train on the 14th at 23:55
    // the day before; "Bins out" has no time, so it appears only in the 14th's list. The events
    // folder is removed so only day file reminders ring.
    store.append(14, 12, test::oneDayReminder("Early train", 2026, "0:10"));
    store.append(14, 12, test::oneDayReminder("Bins out", 2026));
    // The 13th's day file is compared afterwards to prove the setting wrote nothing into it.
    const Bytes before = test::readBytes(folder / "12" / "13.rmd");
    std::filesystem::remove_all(folder / "events");
    startRun();
    std::optional<int> setting = 15;
    // The lambda captures `setting` by reference, so the reset below reaches the running notifier
    // without a new one.
    notifier->setDayFileAlarm([&setting] { return setting; });
    EXPECT_THAT(runMinutes("2026-12-13 15:00", "2026-12-14 00:11"),
                ElementsAre("2026-12-13 15:45 Reminder|15:45  Tea (at 16:00)",
                            "2026-12-13 23:55 Reminder|23:55  Early train (14/12 at 00:10)",
                            "2026-12-14 00:00 Reminders for today|Bins out"));
    EXPECT_EQ(test::readBytes(folder / "12" / "13.rmd"), before);
    setting.reset();
    EXPECT_THAT(runMinutes("2026-12-14 00:11", "2026-12-14 00:12"), IsEmpty());
}

TEST(AlarmSettingsTest, WrittenIntoTheProgramsIniKeepingItsOtherLines) {
    using events::AlarmSettings;
    // Empty text gives the default settings. withAlarmSettings appends an [alarms] section after a
    // blank line, keeps the other lines, replaces the value in place when called again, and empty
    // settings read back as the default.
    EXPECT_EQ(events::alarmSettingsOf(""), AlarmSettings{});
    const std::string other = "[window]\nwidth=3\n";
    const std::string with = events::withAlarmSettings(other, {15});
    EXPECT_EQ(with, "[window]\nwidth=3\n\n[alarms]\nday_files_minutes_before=15\n");
    EXPECT_EQ(events::alarmSettingsOf(with).dayFileMinutesBefore, 15);
    EXPECT_EQ(events::withAlarmSettings(with, {30}),
              "[window]\nwidth=3\n\n[alarms]\nday_files_minutes_before=30\n");
    EXPECT_EQ(events::alarmSettingsOf(events::withAlarmSettings(with, {})), AlarmSettings{});
    // A non-number, a negative, a too-large and an empty value all read back as the default
    // settings.
    for (const char *bad : {"x", "-5", "99999999", ""})
        EXPECT_EQ(events::alarmSettingsOf(std::string("[alarms]\nday_files_minutes_before=") + bad),
                  AlarmSettings{})
            << bad;
    TempFolder folder;
    events::saveAlarmSettings(folder.str(), {20}, realFileSystem());
    EXPECT_EQ(events::loadAlarmSettings(folder.str(), realFileSystem()).dayFileMinutesBefore, 20);
}

// The command line: each --alarm a VALARM of the stored event; a bad one stores nothing.
TEST(AddAlarmTest, FromTheCommandLine) {
    // The clock stands at 08:00 on 13 December. A bad --alarm "5x" exits with 2 and leaves no
    // events folder; a good add exits with 0 and stores one file whose event holds the two alarm
    // blocks after SUMMARY, in option order.
    test::CompanionRun furrow(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
    const QString folder = QString::fromStdString(furrow.folder().string());
    EXPECT_EQ(furrow.run({"--folder", folder, "add", "2026-12-14", "--alarm", "5x", "Dentist"}), 2);
    EXPECT_FALSE(std::filesystem::exists(furrow.folder() / "events"));
    ASSERT_EQ(furrow.run({"--folder", folder, "add", "2026-12-14", "--time", "9:30", "--alarm",
                          "15m", "--alarm", "1h", "Dentist"}),
              0)
        << furrow.err.str();
    events::EventsFolder events(furrow.folder().string());
    ASSERT_EQ(events.fileNames().size(), 1u);
    const std::string stored = events.read(events.fileNames().front()).value_or("");
    EXPECT_NE(stored.find("SUMMARY:Dentist\r\n" + events::alarmBlock(15, "Dentist") +
                          events::alarmBlock(60, "Dentist") + "END:VEVENT\r\n"),
              std::string::npos)
        << stored;
}

} // namespace
} // namespace fb

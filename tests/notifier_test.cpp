// The notifier: which of today's reminders are shown, and when, minute by minute.
#include "companion/notifier.h"
#include "events/indexed_events.h"
#include "faulty_file_system.h"
#include "scoped_time_zone.h"
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace fb {
namespace {

using test::FixedClock;
using test::oneDayReminder;
using test::TempFolder;
using test::yearlyReminder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records each notice as "summary|body"; posts nothing while the service is down.
class RecordedPoster final : public NotificationPoster {
public:
    // While serviceUp is false it posts nothing and returns false with a reason that counts the
    // failed tries, so each try's reason differs; otherwise it records the notice as
    // "summary|body" and its day, and returns true.
    bool post(const Notice &notice, std::string &reason) override {
        if (!serviceUp) {
            // The reason differs from try to try, as a bus's may.
            reason = "Service not found (try " + std::to_string(++failedTries) + ")";
            return false;
        }
        posts.push_back(summaryOf(notice) + "|" + bodyOf(notice));
        days.push_back(notice.day);
        return true;
    }
    bool serviceUp = true;
    int failedTries = 0;
    std::vector<std::string> posts;
    std::vector<Date> days;
};

// Turns text such as "2026-12-13 09:30" into the time set on the clock, to the minute.
QDateTime at(const char *when) {
    return QDateTime::fromString(QString::fromLatin1(when), QStringLiteral("yyyy-MM-dd HH:mm"));
}

// A program folder, a clock that tests move on, and a notifier that checks when told to.
class NotifierTest : public ::testing::Test {
protected:
    // The month folders are made before any test appends to a day file.
    void SetUp() override { store.ensureMonthFolders(); }
    // Sets the clock, checks, and returns what was posted by that check.
    std::vector<std::string> checkAt(const char *when) {
        // Clearing the posts first makes the returned list only what this one check posted.
        clock.set(at(when));
        poster.posts.clear();
        notifier.check();
        return poster.posts;
    }
    // 13 December is the day the fixture's clock starts on.
    void store13(const ReminderRecord &record) { store.append(13, 12, record); }

    TempFolder folder;
    // The store reads through these files, so a test can make its reads fail.
    test::FaultyFileSystem files;
    ReminderStore store{folder.str(), files};
    FixedClock clock{at("2026-12-13 08:00")};
    RecordedPoster poster;
    std::ostringstream errors;
    // The notifier writes its complaints to errors, which the tests compare as whole lines.
    Notifier notifier{store, clock, poster, errors};
};

struct Step {
    const char *when;
    std::vector<ReminderRecord> stored; // appended to that day's file just before the check
    std::vector<std::string> posted;
};

struct ScheduleCase {
    const char *name;
    std::vector<Step> steps;
};

class ScheduleTest : public NotifierTest, public ::testing::WithParamInterface<ScheduleCase> {};

// The steps of one case share one notifier, so what it has posted carries from step to step; no
// case may write anything to errors.
TEST_P(ScheduleTest, PostsEachReminderOnceWhenDue) {
    for (const Step &step : GetParam().steps) {
        SCOPED_TRACE(step.when);
        // The day to append to comes from the step's own time, so a step after midnight stores on
        // 14 December.
        const QDate day = at(step.when).date();
        for (const ReminderRecord &record : step.stored)
            store.append(day.day(), day.month(), record);
        EXPECT_EQ(checkAt(step.when), step.posted);
    }
    EXPECT_EQ(errors.str(), "");
}

// Untimed reminders of the day go out once in one "Reminders for today" list, trimmed and in
// stored order; another year's reminder and a time outside the day ("24:00", "7:60", "7.5:0")
// count as none; a timed one is posted at its minute with the time written as "09:30"; at start
// only the current minute's timed ones are posted; a duplicate stored before its minute is posted
// again, one stored after it is not; a clock set back repeats nothing; a clock jumping on posts
// what fell due.
const ScheduleCase kScheduleCases[] = {
    {"UntimedListedOnceAtStart",
     {{"2026-12-13 08:00",
       {yearlyReminder("Mum's birthday", 1990), oneDayReminder("  Bins  ", 2026),
        oneDayReminder("Dentist", 2026, "9:30"), oneDayReminder("Other year", 2025)},
       {"Reminders for today|Mum's birthday\nBins"}},
      {"2026-12-13 08:01", {}, {}}}},
    {"TimedPostedWhenItsMinuteComes",
     {{"2026-12-13 09:28", {oneDayReminder("Dentist", 2026, "9:30")}, {}},
      {"2026-12-13 09:29", {}, {}},
      {"2026-12-13 09:30", {}, {"Reminder|09:30  Dentist"}},
      {"2026-12-13 09:31", {}, {}}}},
    {"PastAtStartNotPostedButTheCurrentMinuteIs",
     {{"2026-12-13 10:00",
       {oneDayReminder("Dentist", 2026, "9:30"), yearlyReminder("Call", 2001, "10:0")},
       {"Reminder|10:00  Call"}},
      {"2026-12-13 10:01", {}, {}}}},
    {"TimeOutsideTheDayCountsAsNone",
     {{"2026-12-13 06:00",
       {oneDayReminder("Odd", 2026, "7.5:0"), oneDayReminder("Late", 2026, "24:00"),
        oneDayReminder("Early", 2026, "7:60")},
       {"Reminders for today|Odd\nLate\nEarly"}},
      {"2026-12-13 07:30", {}, {}},
      {"2026-12-13 08:00", {}, {}}}},
    {"StoredWhileRunning",
     {{"2026-12-13 09:00", {}, {}},
      {"2026-12-13 09:10",
       {oneDayReminder("Call", 2026, "9:12"), oneDayReminder("Missed", 2026, "8:00"),
        oneDayReminder("Untimed later", 2026)},
       {}},
      {"2026-12-13 09:12", {}, {"Reminder|09:12  Call"}}}},
    {"NewDayAtMidnight",
     {{"2026-12-13 23:58", {yearlyReminder("Late call", 2000, "23:59")}, {}},
      {"2026-12-13 23:59", {}, {"Reminder|23:59  Late call"}},
      {"2026-12-14 00:00",
       {oneDayReminder("Bins", 2026), oneDayReminder("New day", 2026, "0:0"),
        oneDayReminder("Late call", 2026, "23:59")},
       {"Reminders for today|Bins", "Reminder|00:00  New day"}},
      {"2026-12-14 23:59", {}, {"Reminder|23:59  Late call"}}}},
    {"DuplicatesCountedApartAndPostedOnce",
     {{"2026-12-13 14:59", {oneDayReminder("Tea", 2026, "15:00")}, {}},
      {"2026-12-13 15:00",
       {oneDayReminder("Tea", 2026, "15:0")},
       {"Reminder|15:00  Tea", "Reminder|15:00  Tea"}},
      {"2026-12-13 15:01", {oneDayReminder("Tea", 2026, "15:00")}, {}}}},
    {"ClockSetBackPostsNothingTwice",
     {{"2026-12-13 02:29", {oneDayReminder("Night", 2026, "2:30")}, {}},
      {"2026-12-13 02:30", {}, {"Reminder|02:30  Night"}},
      {"2026-12-13 02:59", {}, {}},
      {"2026-12-13 02:00", {}, {}},
      {"2026-12-13 02:30", {}, {}},
      {"2026-12-13 02:31", {}, {}}}},
    {"WokenLateAfterSleepPostsWhatFellDue",
     {{"2026-12-13 09:00",
       {oneDayReminder("Stand-up", 2026, "9:15"), oneDayReminder("Lunch", 2026, "12:00")},
       {}},
      {"2026-12-13 11:00", {}, {"Reminder|09:15  Stand-up"}},
      {"2026-12-13 12:00", {}, {"Reminder|12:00  Lunch"}}}},
};

// Each case's name becomes its test's name, so the names are unique identifiers.
INSTANTIATE_TEST_SUITE_P(Notifier, ScheduleTest, ::testing::ValuesIn(kScheduleCases),
                         [](const auto &info) { return std::string(info.param.name); });

// With the service down, the untimed list and the 09:30 reminder are both held back.
TEST_F(NotifierTest, WithoutAServiceSaysSoOnceAndPostsWhenItIsBack) {
    store13(oneDayReminder("Bins", 2026));
    store13(oneDayReminder("Dentist", 2026, "9:30"));
    poster.serviceUp = false;
    EXPECT_THAT(checkAt("2026-12-13 09:29"), IsEmpty());
    EXPECT_THAT(checkAt("2026-12-13 09:30"), IsEmpty());
    // Only the first failure is told, with its reason "try 1"; the second check's different reason
    // adds no line.
    EXPECT_EQ(errors.str(), "furrow: no notification service on the session bus (Service not "
                            "found (try 1)); trying again every minute\n");
    poster.serviceUp = true;
    // Once the service is back, both held notices go out in the one check at 09:31, each for 13
    // December, and the next minute posts nothing again.
    EXPECT_THAT(checkAt("2026-12-13 09:31"),
                ElementsAre("Reminders for today|Bins", "Reminder|09:30  Dentist"));
    EXPECT_THAT(poster.days, ElementsAre(Date{13, 12, 2026}, Date{13, 12, 2026}));
    EXPECT_THAT(checkAt("2026-12-13 09:32"), IsEmpty());
}

// Every read under the December folder fails from the first one on, so the 09:30 reminder cannot
// be seen at its minute.
TEST_F(NotifierTest, UnreadableDayIsToldOnceAndReadAgainNextMinute) {
    store13(oneDayReminder("Dentist", 2026, "9:30"));
    files.failOn(test::FaultyFileSystem::Fault()
                     .on(test::FaultyFileSystem::Call::read)
                     .under((folder / "12").string())
                     .fromThenOn());
    EXPECT_THAT(checkAt("2026-12-13 09:29"), IsEmpty());
    EXPECT_THAT(checkAt("2026-12-13 09:30"), IsEmpty());
    const std::string told = errors.str();
    EXPECT_THAT(told, ::testing::StartsWith("furrow: cannot read the reminders of 13/12/2026: "));
    // One line only, though the read failed at both checks.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    files.failNothing();
    // The minute missed while the file could not be read is made good.
    EXPECT_THAT(checkAt("2026-12-13 09:31"), ElementsAre("Reminder|09:30  Dentist"));
}

// Occurrences of the events folder: at their times, an alarm's minutes earlier (also the
// evening before), the whole day's in the day's list; a bad file named once.
TEST(NotifierEvents, ShowsOccurrencesAtTheirTimesAndAlarmsEarlier) {
    // The events' start times carry no zone, so a fixed zone makes them fall at the clock's own
    // times.
    test::ScopedTimeZone zone("UTC");
    TempFolder folder;
    ReminderStore store(folder.str());
    store.ensureMonthFolders();
    std::filesystem::create_directories(folder / "events");
    const auto write = [&](const char *name, const std::string &event) {
        const std::string ics =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\n" + event + "END:VCALENDAR\r\n";
        test::writeBytes(folder / "events" / name, Bytes(ics.begin(), ics.end()));
    };
    // Gym occurs daily at 09:30 from 1 December, so 13 December has one at 09:30.
    write("gym.ics", "BEGIN:VEVENT\r\nUID:gym\r\nDTSTART:20261201T093000\r\n"
                     "RRULE:FREQ=DAILY\r\nSUMMARY:Gym\r\nEND:VEVENT\r\n");
    // Train is at 00:05 on 14 December with an alarm 15 minutes before, which falls at 23:50 on 13
    // December; its notice gives the event's own time in brackets.
    write("early.ics", "BEGIN:VEVENT\r\nUID:early\r\nDTSTART:20261214T000500\r\n"
                       "SUMMARY:Train\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\n"
                       "TRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n");
    // Bins is a whole-day event weekly from 6 December, so 13 December is an occurrence and it
    // joins the day's list, not a timed notice.
    write("bins.ics", "BEGIN:VEVENT\r\nUID:bins\r\nDTSTART;VALUE=DATE:20261206\r\n"
                      "RRULE:FREQ=WEEKLY\r\nSUMMARY:Bins\r\nEND:VEVENT\r\n");
    // A file that is not iCalendar is named in errors at the first check and not again later.
    write("bad.ics", "no calendar");
    events::EventsFolder eventsFolder(folder.str());
    events::EventIndex index(eventsFolder);
    events::IndexedEvents indexed(index);
    FixedClock clock{at("2026-12-13 08:00")};
    RecordedPoster poster;
    std::ostringstream errors;
    // Passing the indexed events adds their occurrences to what the store's reminders give.
    Notifier notifier{store, clock, poster, errors, &indexed};
    const auto checkAt = [&](const char *when) {
        clock.set(at(when));
        poster.posts.clear();
        notifier.check();
        return poster.posts;
    };
    // Only Bins is untimed today: Gym and Train have times, and the store holds no reminders.
    EXPECT_THAT(checkAt("2026-12-13 08:00"), ElementsAre("Reminders for today|Bins"));
    EXPECT_EQ(errors.str(), "furrow: events/bad.ics: not an iCalendar file\n");
    EXPECT_THAT(checkAt("2026-12-13 09:30"), ElementsAre("Reminder|09:30  Gym"));
    EXPECT_THAT(checkAt("2026-12-13 23:50"), ElementsAre("Reminder|23:50  Train (at 00:05)"));
    EXPECT_EQ(errors.str(), "furrow: events/bad.ics: not an iCalendar file\n");
}

} // namespace
} // namespace fb

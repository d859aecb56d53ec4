// furrow add, and agenda --from over the day files and the events folder together.
#include "companion/add_reminder.h"
#include "companion/agenda.h"
#include "companion_fixture.h"
#include "mainwindow/reminder_form.h"
#include "scoped_time_zone.h"
#include "storage/reminder_store.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fb {
namespace {

namespace fs = std::filesystem;
using test::CompanionRun;
using test::filesUnder;

// Puts --folder and the run's folder right after the verb, so arguments[0] must be the verb:
// {"add","2027-03-02","x"} becomes {"add","--folder",PATH,"2027-03-02","x"}.
QStringList withFolder(const CompanionRun &furrow, QStringList arguments) {
    arguments.insert(1, QStringLiteral("--folder"));
    arguments.insert(2, QString::fromStdString(furrow.folder().string()));
    return arguments;
}

// What Set Reminder stores when the entry panel holds the text and time boxes.
struct SetReminderTyping {
    // The text handed to TypedReminder; the cases show the command line joining its remaining
    // words with single spaces to match it, as "Dentist at nine".
    QString text;
    // True for --yearly and for --every year with no other rule part.
    bool yearly;
    // Whether the time boxes count; when false, every case leaves hour and minute empty.
    bool includeTime;
    // The boxes' strings as typed and unpadded: --time 9:05 gives "9" and "05", --time=07:30 gives
    // "07" and "30", so the command line must keep the digits it was given.
    QString hour, minute;
};

// One furrow add command line and the typed entry that must store the same bytes; name becomes the
// test's name through the instantiation's lambda.
struct AddToDayFileCase {
    const char *name;
    QStringList arguments; // after `furrow`
    // Day, month, year order: {2, 3, 2027} is the 2027-03-02 on the command line.
    Date date;
    SetReminderTyping typed;
};

// Parameterised over AddToDayFileCase; each case runs in a fresh CompanionRun folder.
class AddToDayFileTest : public ::testing::TestWithParam<AddToDayFileCase> {};

// Checks the command against the window's own path: the same earlier record plus TypedReminder are
// appended through ReminderStore to a second folder, and the two trees must match file for file
// and byte for byte.
TEST_P(AddToDayFileTest, StoresTheBytesSetReminderStores) {
    const AddToDayFileCase &c = GetParam();
    // The clock is 8:00 on 13 December 2026, so every case's date lies ahead of today.
    CompanionRun furrow(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
    // Something already there: the new record goes after it, as Set Reminder's does.
    ReminderStore(furrow.folder().string())
        .append(c.date.day, c.date.month, test::oneDayReminder("Before", c.date.year));
    // Status 0 means the reminder was stored; on failure the standard error text is shown.
    ASSERT_EQ(furrow.run(withFolder(furrow, c.arguments)), 0) << furrow.err.str();
    // A successful add prints nothing on standard error.
    EXPECT_EQ(furrow.err.str(), "");

    // A second folder that receives the records through ReminderStore the way Set Reminder does.
    test::TempFolder window;
    ReminderStore store(window.str());
    // The same earlier record goes in first, so both day files must hold the new record after it.
    store.append(c.date.day, c.date.month, test::oneDayReminder("Before", c.date.year));
    // TypedReminder builds the record from the same strings the entry boxes would hold and the
    // year of the date.
    store.append(c.date.day, c.date.month,
                 TypedReminder(c.typed.text, c.typed.yearly, c.typed.includeTime, c.typed.hour,
                               c.typed.minute, c.date.year));
    // filesUnder maps each relative file name to its bytes, so an extra file, a wrong name or one
    // differing byte fails.
    EXPECT_EQ(filesUnder(furrow.folder()), filesUnder(window.path()));
}

// A time typed as 9:05 stays hour "9" and minute "05"; --every year alone becomes a yearly
// day-file record, here on 29 February 2028; a non-ASCII text must be stored exactly as the form
// stores it; 159 'x' and one non-ASCII character make 160 characters, which the case name calls
// the most the field holds, while AddText sends 161 characters to the events folder instead.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AddToDayFileTest,
    ::testing::Values(
        AddToDayFileCase{"OneDay",
                         {"add", "2027-03-02", "Dentist"},
                         {2, 3, 2027},
                         {"Dentist", false, false, "", ""}},
        AddToDayFileCase{"OneDayWithTimeAsTyped",
                         {"add", "2027-03-02", "--time", "9:05", "Dentist", "at", "nine"},
                         {2, 3, 2027},
                         {"Dentist at nine", false, true, "9", "05"}},
        AddToDayFileCase{"Yearly",
                         {"add", "--yearly", "2027-09-14", "--time=07:30", "Birthday"},
                         {14, 9, 2027},
                         {"Birthday", true, true, "07", "30"}},
        AddToDayFileCase{"EveryYearPlainIsYearly",
                         {"add", "2028-02-29", "--every", "year", "Leap"},
                         {29, 2, 2028},
                         {"Leap", true, false, "", ""}},
        AddToDayFileCase{"Windows1252",
                         {"add", "2027-03-02",
                          QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"
                                            "5 \xC5\x93uvre")},
                         {2, 3, 2027},
                         {QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"
                                            "5 \xC5\x93uvre"),
                          false, false, "", ""}},
        AddToDayFileCase{"TheLongestTextTheFieldHolds",
                         {"add", "2027-03-02", QString(159, QLatin1Char('x')) + QChar(0xE9)},
                         {2, 3, 2027},
                         {QString(159, QLatin1Char('x')) + QChar(0xE9), false, false, "", ""}}),
    [](const auto &info) { return std::string(info.param.name); });

// A command line that furrow add must refuse, and a piece of the message it must print.
struct RefusedCase {
    const char *name;
    QStringList arguments;
    const char *error; // a part of the one line
};

// Parameterised over RefusedCase, each in a fresh run folder.
class AddRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// Every refusal exits with status 2, prints exactly one line on standard error and leaves the
// folder as it was, so all checks must run before anything is written.
TEST_P(AddRefusedTest, ExitsWithStatusTwoOneLineAndStoresNothing) {
    const RefusedCase &c = GetParam();
    CompanionRun furrow(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
    // Status 2 marks a bad command line; the agenda tests expect 1 when the folder cannot be found
    // or used.
    EXPECT_EQ(furrow.run(withFolder(furrow, c.arguments)), 2);
    const std::string error = furrow.err.str();
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // Counting newlines catches a second message as well as a missing line end.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_TRUE(filesUnder(furrow.folder()).empty());
    // Not even repeating rules, which would be stored as events, may create the events folder.
    EXPECT_FALSE(fs::exists(furrow.folder() / "events"));
}

// Both the date and --until are checked as days: 2027 has no 29 February and no month 13. 4 March
// 2027 is a Thursday, so a weekly Friday rule ending that same day gives no date. Weekday lists
// are checked item by item and quoted whole, as "MO,XX"; an ordinal such as 2TU needs a monthly or
// yearly rule; --until and --count exclude each other; --count without --every is refused.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AddRefusedTest,
    ::testing::Values(
        RefusedCase{"NotADay", {"add", "2027-02-29", "x"}, "'2027-02-29' is not a day of 2027"},
        RefusedCase{"NoThirteenthMonth",
                    {"add", "2027-03-02", "--every", "day", "--until", "2027-13-01", "x"},
                    "'2027-13-01' is not a day of 2027"},
        RefusedCase{"NotIso", {"add", "2/3/2027", "x"}, "YYYY-MM-DD"},
        RefusedCase{"NoText", {"add", "2027-03-02"}, "text"},
        RefusedCase{"BlankText", {"add", "2027-03-02", "  "}, "text"},
        RefusedCase{"HourTooLarge", {"add", "2027-03-02", "--time", "24:00", "x"}, "24:00"},
        RefusedCase{"MinuteTooLarge", {"add", "2027-03-02", "--time", "9:60", "x"}, "9:60"},
        RefusedCase{"NoColon", {"add", "2027-03-02", "--time", "930", "x"}, "HH:MM"},
        RefusedCase{
            "UnknownPeriod", {"add", "2027-03-02", "--every", "fortnight", "x"}, "fortnight"},
        RefusedCase{"ZeroInterval",
                    {"add", "2027-03-02", "--every", "week", "--interval", "0", "x"},
                    "--interval"},
        RefusedCase{"UnknownWeekday",
                    {"add", "2027-03-02", "--every", "week", "--on", "MO,XX", "x"},
                    "MO,XX"},
        RefusedCase{"NthWeekdayOfAWeek",
                    {"add", "2027-03-02", "--every", "week", "--on", "2TU", "x"},
                    "monthly or yearly"},
        RefusedCase{"UntilBeforeTheDate",
                    {"add", "2027-03-02", "--every", "day", "--until", "2027-03-01", "x"},
                    "before"},
        RefusedCase{
            "UntilAndCount",
            {"add", "2027-03-02", "--every", "day", "--until", "2027-04-01", "--count", "3", "x"},
            "not both"},
        RefusedCase{
            "YearlyAndEvery", {"add", "2027-03-02", "--yearly", "--every", "day", "x"}, "--yearly"},
        RefusedCase{"RulePartWithoutEvery", {"add", "2027-03-02", "--count", "3", "x"}, "--every"},
        // Calendar files hold no later date: the export and the sync would leave it out.
        RefusedCase{"AfterTheYear3000", {"add", "3001-01-01", "x"}, "after the year 3000"},
        RefusedCase{"YearlyAfterTheYear3000", {"add", "3001-01-01", "--yearly", "x"}, "3000"},
        RefusedCase{"UntilAfterTheYear3000",
                    {"add", "2027-03-02", "--every", "day", "--until", "3001-01-01", "x"},
                    "3000"},
        RefusedCase{
            "TheRuleGivesNoDate",
            {"add", "2027-03-04", "--every", "week", "--on", "FR", "--until", "2027-03-04", "x"},
            "gives no date"},
        RefusedCase{"AWeekdayOfOneLetter",
                    {"add", "2027-03-02", "--every", "week", "--on", "m", "x"},
                    "'m'"}),
    [](const auto &info) { return std::string(info.param.name); });

// The first date is one the rule gives, and weekdays come in the forms people type.
TEST(AddRepeating, StartsOnTheFirstDateItsRuleGivesAndReadsWeekdaysAsTyped) {
    // One plan to check: the date and rule strings as the command line would pass them, the
    // expected first date and the expected weekday picks.
    struct Case {
        const char *name;
        const char *date;
        const char *every;
        const char *on;
        Date first;
        // Picks as {weekday, ordinal}: Monday is 1, Thursday 4 and Friday 5; ordinal 0 means every
        // such weekday, 1 the first and -1 the last in the month, as the cases show.
        std::vector<events::WeekdayPick> weekdays;
    };
    // Thursday 4 March 2027.
    const Case cases[] = {
        {"last Friday from a Thursday", "2027-03-04", "month", "-1FR", {26, 3, 2027}, {{5, -1}}},
        {"last Friday, lower case", "2027-03-04", "month", "-1fri", {26, 3, 2027}, {{5, -1}}},
        {"first Monday", "2027-03-04", "month", "1MO", {5, 4, 2027}, {{1, 1}}},
        {"codes", "2027-03-04", "week", "MO,WE", {8, 3, 2027}, {{1, 0}, {3, 0}}},
        {"short names", "2027-03-04", "week", "mon,wed", {8, 3, 2027}, {{1, 0}, {3, 0}}},
        {"names with spaces",
         "2027-03-04",
         "week",
         "Monday, Wednesday",
         {8, 3, 2027},
         {{1, 0}, {3, 0}}},
        {"the date itself", "2027-03-04", "week", "th,fri", {4, 3, 2027}, {{4, 0}, {5, 0}}},
    };
    for (const Case &c : cases) {
        // Names the failing case in the failure output.
        SCOPED_TRACE(c.name);
        // Fills AddArguments directly, skipping the command line parser, so only planAdd's reading
        // of the strings is tested.
        AddArguments a;
        a.date = c.date;
        a.text = "x";
        a.every = c.every;
        a.on = c.on;
        // planAdd returns a ReminderToAdd variant; every rule here must produce the
        // events::NewSeries alternative, not a day-file record.
        const ReminderToAdd planned = planAdd(a);
        const auto *series = std::get_if<events::NewSeries>(&planned);
        ASSERT_NE(series, nullptr);
        // From Thursday 4 March 2027: the last Friday of March is the 26th; March's first Monday
        // is the 1st, before the date, so April's, the 5th, comes first; weekly Monday and
        // Wednesday starts on Monday the 8th; with Thursday in the list, the date itself comes
        // first.
        EXPECT_EQ(series->first, c.first);
        // Codes, three-letter names, full names after a comma and a space, and lower case all give
        // the same picks.
        EXPECT_EQ(series->rule.weekdays, c.weekdays);
    }
}

// A repeating add is written as an event, not a day file, and agenda lists its occurrences from
// the events folder.
TEST(AddRepeating, GoesIntoTheEventsFolderAndTheAgendaListsIt) {
    // Times are local, so the zone fixes how 18:00 prints.
    test::ScopedTimeZone zone("Europe/Berlin");
    CompanionRun furrow(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
    // Tuesday and Thursday, three times, from Tuesday 2 March 2027: the 2nd, 4th and 9th.
    ASSERT_EQ(furrow.run(withFolder(furrow, {"add", "2027-03-02", "--time", "18:00", "--every",
                                             "week", "--on", "TU,TH", "--count", "3", "Gym"})),
              0)
        << furrow.err.str();
    const auto files = filesUnder(furrow.folder());
    // The only file is the series; no day file is written for it.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files.begin()->first.starts_with("events/"));
    // Thirty days from 1 March cover all three occurrences, and --count ends the series after the
    // 9th.
    ASSERT_EQ(furrow.run(withFolder(furrow, {"agenda", "--from", "2027-03-01", "--days", "30"})),
              0);
    EXPECT_EQ(furrow.out.str(), "2027-03-02  18:00  Gym\n2027-03-04  18:00  Gym\n"
                                "2027-03-09  18:00  Gym\n");
}

// Texts that a day-file record cannot hold are stored whole as events instead: the cyrillic text
// with a time, the same text yearly, and 161 characters.
TEST(AddText, OneNoRecordHoldsGoesWholeIntoTheEventsFolder) {
    test::ScopedTimeZone zone("Europe/Berlin");
    CompanionRun furrow(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
    const QString cyrillic =
        QString::fromUtf8("\xD0\x92\xD1\x81\xD1\x82\xD1\x80\xD0\xB5\xD1\x87\xD0\xB0");
    const QString longText(161, QChar('x'));
    // Three adds in one run folder; each must succeed.
    for (const QStringList &add : {QStringList{"add", "2027-03-02", "--time", "9:05", cyrillic},
                                   QStringList{"add", "2027-02-27", "--yearly", cyrillic},
                                   QStringList{"add", "2027-03-04", longText}})
        ASSERT_EQ(furrow.run(withFolder(furrow, add)), 0) << furrow.err.str();
    const auto files = filesUnder(furrow.folder());
    // One file per add, all under events/.
    ASSERT_EQ(files.size(), 3u);
    int repeating = 0;
    for (const auto &[name, bytes] : files) {
        EXPECT_TRUE(name.starts_with("events/")) << name;
        // A file counts as repeating when it holds an RRULE: line.
        repeating += std::string(bytes.begin(), bytes.end()).find("RRULE:") != std::string::npos;
    }
    EXPECT_EQ(repeating, 1) << "only the yearly one repeats";
    // 366 days from 27 February 2027 end on 27 February 2028 inclusive, so the yearly one is
    // listed twice.
    ASSERT_EQ(furrow.run(withFolder(furrow, {"agenda", "--from", "2027-02-27", "--days", "366"})),
              0);
    const std::string listed = cyrillic.toStdString();
    // Untimed lines fill the time column with nine spaces, two on each side of a five-wide column;
    // the time typed as 9:05 prints as 09:05 from the events folder, while the agenda tests show
    // day-file times printed as stored.
    EXPECT_EQ(furrow.out.str(), "2027-02-27         " + listed + "\n2027-03-02  09:05  " + listed +
                                    "\n2027-03-04         " + longText.toStdString() +
                                    "\n2028-02-27         " + listed + "\n");
}

// agenda --from: by date, then time, then the day file's order; occurrences among them.
struct AgendaFromCase {
    const char *name;
    QStringList arguments; // after `agenda`
    // 0 even with an unreadable events file, 2 for a bad --from.
    int status;
    std::string printed;
    // A part of standard error that must appear; the successful cases still name bad.ics.
    std::string error;
};

class AgendaFromTest : public ::testing::TestWithParam<AgendaFromCase> {};

// A New York clock on 1 March 2027, a day file of four records for 2 March, a yearly record on 3
// March, a Berlin-time daily event and an events file that is no calendar.
TEST_P(AgendaFromTest, MergesTheDayFilesAndTheEventsFolder) {
    const AgendaFromCase &c = GetParam();
    test::ScopedTimeZone zone("America/New_York");
    CompanionRun furrow(QDateTime(QDate(2027, 3, 1), QTime(8, 0)));
    ReminderStore store(furrow.folder().string());
    // Appended out of time order; the agenda must compare them as times, so 7:00 comes before
    // 18:00 though the strings would sort the other way.
    store.append(2, 3, test::oneDayReminder("Late", 2027, "20:00"));
    store.append(2, 3, test::oneDayReminder("Early", 2027, "7:00"));
    store.append(2, 3, test::oneDayReminder("All day", 2027));
    // Shares 18:00 with the Berlin event on 2 March; the expected output lists this day-file
    // record first.
    store.append(2, 3, test::oneDayReminder("Same time, day file", 2027, "18:00"));
    // A yearly record from 2001 shows on 3 March 2027.
    store.append(3, 3, test::yearlyReminder("Yearly", 2001));
    fs::create_directories(furrow.folder() / "events");
    // Midnight in Berlin on 2 and 3 March is 18:00 on 1 and 2 March in New York; SUMMARY's escaped
    // comma prints as a plain comma.
    const std::string ics =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\nBEGIN:VEVENT\r\nUID:g\r\n"
        "DTSTART;TZID=Europe/Berlin:20270302T000000\r\nRRULE:FREQ=DAILY;COUNT=2\r\n"
        "SUMMARY:Same time\\, from Berlin\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    test::writeBytes(furrow.folder() / "events" / "g.ics", Bytes(ics.begin(), ics.end()));
    // An unreadable events file is reported on standard error while the rest of the agenda still
    // prints and exits 0.
    const std::string bad = "nothing of a calendar";
    test::writeBytes(furrow.folder() / "events" / "bad.ics", Bytes(bad.begin(), bad.end()));

    QStringList arguments = {"agenda"};
    arguments += c.arguments;
    EXPECT_EQ(furrow.run(withFolder(furrow, arguments)), c.status);
    EXPECT_EQ(furrow.out.str(), c.printed);
    EXPECT_NE(furrow.err.str().find(c.error), std::string::npos) << furrow.err.str();
}

// TwoDays lists 2 and 3 March: the Berlin event's 2 March line comes from its second occurrence.
// Without --from the agenda starts on the clock's day and lists one day; a bad --from exits 2 and
// prints nothing.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AgendaFromTest,
    ::testing::Values(
        AgendaFromCase{"TwoDays",
                       {"--from", "2027-03-02", "--days", "2"},
                       0,
                       "2027-03-02         All day\n"
                       "2027-03-02  7:00   Early\n"
                       "2027-03-02  18:00  Same time, day file\n"
                       "2027-03-02  18:00  Same time, from Berlin\n"
                       "2027-03-02  20:00  Late\n"
                       "2027-03-03         Yearly\n",
                       "events/bad.ics: not an iCalendar file"},
        // Midnight in Berlin is six in the evening before in New York.
        AgendaFromCase{"TodayByDefault",
                       {},
                       0,
                       "2027-03-01  18:00  Same time, from Berlin\n",
                       "events/bad.ics"},
        AgendaFromCase{
            "NotADay", {"--from", "2027-02-30"}, 2, "", "'2027-02-30' is not a day of 2027"},
        AgendaFromCase{"NotADate", {"--from", "30.2.2027"}, 2, "", "YYYY-MM-DD"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace fb

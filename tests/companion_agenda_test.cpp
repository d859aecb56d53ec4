// furrow agenda: the lines printed for a folder of day files, and the command line around it.
#include "companion/agenda.h"
#include "companion_fixture.h"
#include "events/event_index.h"
#include "events/events_folder.h"
#include "events/occurrence.h"
#include "handoff/handoff_file.h"
#include "scoped_time_zone.h"
#include "storage/reminder_store.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fb {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::CompanionRun;
using test::filesUnder;
using test::oneDayReminder;
using test::reminderRecord;
using test::TempFolder;
using test::writeBytes;
using test::yearlyReminder;

// The records of one day file, written as MONTH/DAY.rmd: {31, 12, ...} goes to 12/31.rmd.
struct DayFile {
    int day;
    int month;
    std::vector<ReminderRecord> records;
};

// Creates each month folder if needed and writes the day's records as one file, replacing any
// earlier file for that day.
void writeDays(const fs::path &folder, const std::vector<DayFile> &days) {
    for (const DayFile &d : days) {
        fs::create_directories(folder / std::to_string(d.month));
        writeBytes(folder / std::to_string(d.month) / (std::to_string(d.day) + ".rmd"),
                   bytesOf(d.records));
    }
}

// A yearly record on which blank() has been called; the agenda must not list it.
ReminderRecord blankedYearly(const std::string &text) {
    ReminderRecord r = yearlyReminder(text, 2020, "08:00");
    r.blank();
    return r;
}

// A folder of day files, the first day, the number of days to list, and the exact expected output.
struct AgendaCase {
    const char *name;
    Date today;
    int days;
    std::vector<DayFile> files;
    std::string printed;
};

class AgendaTest : public ::testing::TestWithParam<AgendaCase> {};

// Calls printAgenda directly on a ReminderStore, with no events source, and checks both the
// printed lines and that reading left every file unchanged.
TEST_P(AgendaTest, PrintsWhatTheDayViewListsAndTouchesNoFile) {
    const AgendaCase &c = GetParam();
    TempFolder folder;
    // All twelve month folders exist here; AgendaMonthFolders covers a folder without them.
    for (int m = 1; m <= 12; ++m)
        fs::create_directory(folder / std::to_string(m));
    writeDays(folder.path(), c.files);
    // Names and bytes of every file before the agenda runs.
    const auto before = filesUnder(folder.path());

    ReminderStore store(folder.str());
    std::ostringstream out;
    // This overload takes no events source, so only day files are listed.
    printAgenda(store, c.today, c.days, out);

    EXPECT_EQ(out.str(), c.printed);
    // The agenda must not create, rewrite or remove any file.
    EXPECT_EQ(filesUnder(folder.path()), before);
}

// The range is today plus days minus one: four days from 30 December 2026 end on 2 January 2027,
// so 3 January is out, and the one-day record of 2026 on 1 January is not listed in 2027. Two days
// from 28 February 2027 reach 1 March and skip 29 February; in 2028 it is listed. Short times pad
// to five columns, surrounding spaces are trimmed, and a one-day record of 2025 lists nothing over
// 366 days.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, AgendaTest,
    ::testing::Values(
        AgendaCase{
            "YearlyAndOneDayAcrossTheYearEnd",
            {30, 12, 2026},
            4,
            {{31,
              12,
              {yearlyReminder("New Year's Eve", 1999), oneDayReminder("Party", 2026, "20:00")}},
             {1,
              1,
              {oneDayReminder("Last year's", 2026), yearlyReminder("New Year", 2001),
               oneDayReminder("Brunch", 2027, "11:00")}},
             {3, 1, {yearlyReminder("After the range", 2001)}}},
            "2026-12-31         New Year's Eve\n"
            "2026-12-31  20:00  Party\n"
            "2027-01-01         New Year\n"
            "2027-01-01  11:00  Brunch\n"},
        // Untimed first, then by time of day; the same time, and a time that is no time of
        // day, keep their record order.
        AgendaCase{
            "ADayByTimeUntimedFirstThenRecordOrder",
            {13, 12, 2026},
            1,
            {{13,
              12,
              {oneDayReminder("Lunch", 2026, "12:00"), oneDayReminder("Walk", 2026),
               reminderRecord("Odd", 2026, false, "ab:cd"), oneDayReminder("Coffee", 2026, "9:05"),
               oneDayReminder("Call", 2026, "12:00"), yearlyReminder("Read", 2001)}}},
            "2026-12-13         Walk\n"
            "2026-12-13         Read\n"
            "2026-12-13  9:05   Coffee\n"
            "2026-12-13  12:00  Lunch\n"
            "2026-12-13  12:00  Call\n"
            "2026-12-13  ab:cd  Odd\n"},
        AgendaCase{"BlankYearlyRecordIsNotListed",
                   {13, 12, 2026},
                   1,
                   {{13, 12, {blankedYearly("Gone"), oneDayReminder("Dentist", 2026, "09:30")}}},
                   "2026-12-13  09:30  Dentist\n"},
        AgendaCase{"YearZeroRecordIsNotListed",
                   {13, 12, 2026},
                   1,
                   {{13, 12, {oneDayReminder("Ghost", 0), yearlyReminder("Mum's birthday", 1950)}}},
                   "2026-12-13         Mum's birthday\n"},
        AgendaCase{"Windows1252TextPrintsAsUtf8",
                   {13, 12, 2026},
                   1,
                   {{13,
                     12,
                     {oneDayReminder("Caf\xC3\xA9 \xE2\x82\xAC"
                                     "5 \xE2\x80\x9Cnice\xE2\x80\x9D",
                                     2026)}}},
                   "2026-12-13         Caf\xC3\xA9 \xE2\x82\xAC"
                   "5 \xE2\x80\x9Cnice\xE2\x80\x9D\n"},
        // A text written by another program that would retitle and clear the terminal, and
        // a C1 control (an undefined Windows-1252 byte).
        AgendaCase{
            "ControlCharactersPrintAsSpaces",
            {13, 12, 2026},
            1,
            {{13,
              12,
              {reminderRecord("\x1B]0;owned\x07\x1B[2JTea\xC2\x81", 2026, false, "9\x1B:5")}}},
            "2026-12-13  9 :5    ]0;owned  [2JTea \n"},
        AgendaCase{"ShortTimeIsPaddedAndPaddedTextTrimmed",
                   {13, 12, 2026},
                   1,
                   {{13,
                     12,
                     {reminderRecord("  Tea  ", 2026, false, "9:5"),
                      reminderRecord("Lunch", 2026, false, " 12:0")}}},
                   "2026-12-13  9:5    Tea\n"
                   "2026-12-13  12:0   Lunch\n"},
        AgendaCase{
            "LeapDayOnlyInLeapYears",
            {28, 2, 2027},
            2,
            {{29, 2, {yearlyReminder("Leap", 2000)}}, {1, 3, {yearlyReminder("Spring", 2000)}}},
            "2027-03-01         Spring\n"},
        AgendaCase{
            "LeapDayInALeapYear",
            {28, 2, 2028},
            2,
            {{29, 2, {yearlyReminder("Leap", 2000)}}, {1, 3, {yearlyReminder("Spring", 2000)}}},
            "2028-02-29         Leap\n"},
        AgendaCase{"NothingListedPrintsNothing",
                   {13, 12, 2026},
                   366,
                   {{14, 12, {oneDayReminder("Past", 2025)}}},
                   ""}),
    [](const auto &info) { return std::string(info.param.name); });

// A store over an empty folder: a year of days finds nothing, prints nothing and leaves the folder
// empty, so reading never makes month folders.
TEST(AgendaMonthFolders, MissingFolderAndMissingMonthFoldersListNothingAndCreateNothing) {
    TempFolder folder;
    ReminderStore store(folder.str());
    std::ostringstream out;
    printAgenda(store, {1, 1, 2026}, 366, out);
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(filesUnder(folder.path()).empty());
    // filesUnder checks files only; is_empty also catches a created folder.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

// The command line: where the reminders are found, the range of --days, and exit statuses.
struct AgendaLineCase {
    const char *name;
    bool handoffFile; // records 12 and 13 name the program folder
    // The command line as typed; every FOLDER in it becomes the run's folder path.
    QStringList arguments;
    // 0 when listed, 1 when the reminders' folder cannot be found or used, 2 for a bad command
    // line.
    int status;
    std::string printed;
    std::string error;                    // a part of the one line on standard error
    const char *recordedFolder = nullptr; // record 12 when not the program folder; "" blank
};

class AgendaCommandTest : public ::testing::TestWithParam<AgendaLineCase> {};

// Writes two day files, optionally a handoff file naming their folder, runs furrow with the case's
// arguments, and checks status, output and that any error is one line.
TEST_P(AgendaCommandTest, FindsTheRemindersAndChecksItsArguments) {
    const AgendaLineCase &c = GetParam();
    CompanionRun furrow(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
    // Today's one-day reminder and tomorrow's yearly one, so --days 2 adds exactly one line.
    writeDays(furrow.folder(), {{13, 12, {oneDayReminder("Dentist", 2026, "09:30")}},
                                {14, 12, {yearlyReminder("Tomorrow", 2000)}}});
    if (c.handoffFile) {
        // makeCalendar gives the run the calendar path written as record 13.
        furrow.makeCalendar();
        // Eleven zeroed records first, so the two encoded below land in places 12 and 13.
        Bytes file(11 * HandoffRecord::kLength, 0);
        std::string folder = furrow.folder().string();
        // nullptr keeps the run's folder; "" blanks record 12; any other name gives a path under
        // home, not where the day files were written, and the run must fail with "does not name
        // the calendar".
        if (c.recordedFolder)
            folder = *c.recordedFolder ? (furrow.home / c.recordedFolder).string() : "";
        // Record 12 is the folder, record 13 the calendar path.
        for (const std::string &text : {folder, furrow.calendar().string()}) {
            const Bytes record = encodeHandoff({text});
            file.insert(file.end(), record.begin(), record.end());
        }
        writeBytes(furrow.handoff(), file);
    }
    QStringList arguments = c.arguments;
    // Every FOLDER becomes the run's folder, so FOLDER/nothing names a path inside it.
    arguments.replaceInStrings(QStringLiteral("FOLDER"),
                               QString::fromStdString(furrow.folder().string()));

    EXPECT_EQ(furrow.run(arguments), c.status);
    // Output is compared whole; standard error is shown on a mismatch.
    EXPECT_EQ(furrow.out.str(), c.printed) << furrow.err.str();
    // With no error expected, standard error must stay empty.
    if (c.error.empty()) {
        EXPECT_EQ(furrow.err.str(), "");
    } else {
        const std::string error = furrow.err.str();
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Exactly one line on standard error.
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    }
}

// What the default range of one day prints from these files.
const std::string kToday = "2026-12-13  09:30  Dentist\n";
const std::string kTwoDays = kToday + "2026-12-14         Tomorrow\n";

// The folder comes from the handoff file or from --folder, before or after the verb, and --days is
// given as "--days 2" or "--days=2"; --days must be a number from 1 to 366; unknown options, stray
// words and unknown or missing verbs exit 2.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AgendaCommandTest,
    ::testing::Values(
        AgendaLineCase{"FromTheHandoffFile", true, {"agenda"}, 0, kToday, ""},
        AgendaLineCase{"FolderBeforeTheVerb",
                       false,
                       {"--folder", "FOLDER", "agenda", "--days", "2"},
                       0,
                       kTwoDays,
                       ""},
        AgendaLineCase{"FolderAfterTheVerb",
                       false,
                       {"agenda", "--days=2", "--folder", "FOLDER"},
                       0,
                       kTwoDays,
                       ""},
        AgendaLineCase{"NoHandoffFileAndNoFolder",
                       false,
                       {"agenda"},
                       1,
                       "",
                       "start the calendar once, or pass --folder"},
        AgendaLineCase{"RecordedFolderMovedAway",
                       true,
                       {"agenda"},
                       1,
                       "",
                       "does not name the calendar",
                       "moved"},
        AgendaLineCase{
            "HandoffFileWithoutLocation", true, {"agenda"}, 1, "", "does not say where", ""},
        AgendaLineCase{"FolderThatIsNotOne",
                       false,
                       {"agenda", "--folder", "FOLDER/nothing"},
                       1,
                       "",
                       "is not a folder"},
        AgendaLineCase{"ZeroDays", true, {"agenda", "--days", "0"}, 2, "", "1 to 366"},
        AgendaLineCase{"TooManyDays", true, {"agenda", "--days", "367"}, 2, "", "1 to 366"},
        AgendaLineCase{"DaysNotANumber", true, {"agenda", "--days", "two"}, 2, "", "1 to 366"},
        AgendaLineCase{"UnknownOption", true, {"agenda", "--weeks", "2"}, 2, "", "weeks"},
        AgendaLineCase{"StrayArgument", true, {"agenda", "tomorrow"}, 2, "", "tomorrow"},
        AgendaLineCase{"UnknownVerb", true, {"agendas"}, 2, "", "unknown command 'agendas'"},
        AgendaLineCase{"NoVerb", true, {}, 2, "", "no command"}),
    [](const auto &info) { return std::string(info.param.name); });

// --help must mention agenda and open; --version prints furrow and the build's version on one
// line.
TEST(CompanionCommandLine, HelpListsEveryVerbAndVersionPrintsOneLine) {
    CompanionRun furrow(QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
    EXPECT_EQ(furrow.run({"--help"}), 0);
    EXPECT_NE(furrow.out.str().find("agenda"), std::string::npos);
    EXPECT_NE(furrow.out.str().find("open"), std::string::npos);
    // Empties the captured output, since both runs write into the same stream.
    furrow.out.str("");
    EXPECT_EQ(furrow.run({"--version"}), 0);
    EXPECT_EQ(furrow.out.str(), "furrow " FURROWBOOK_VERSION "\n");
    EXPECT_EQ(furrow.err.str(), "");
}

// A year's agenda asks the events folder a stretch of days at a time, each printed before the
// next is asked for, and prints what one question for the whole year would list: a weekly
// series, an event over days that cross from one stretch into the next, and a changed date.
TEST(AgendaOfAYear, AsksForStretchesAndPrintsWhatTheWholeYearLists) {
    // Fixes the local zone for the floating 9:00 times in w.ics.
    test::ScopedTimeZone zone("Europe/Warsaw");
    TempFolder folder;
    for (int m = 1; m <= 12; ++m)
        fs::create_directory(folder / std::to_string(m));
    // A day-file line on 31 January falls among the event lines and must come out in the same
    // place both ways.
    writeDays(folder.path(), {{31, 1, {oneDayReminder("Dentist", 2026, "08:00")}}});
    fs::create_directory(folder / "events");
    const auto textBytes = [](const std::string &text) { return Bytes(text.begin(), text.end()); };
    // Wraps VEVENT text in a VCALENDAR with CRLF line ends.
    const auto event = [](const std::string &body) {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\n" + body + "END:VCALENDAR\r\n";
    };
    // Weekly from Tuesday 30 December 2025 at 9:00 local; the second VEVENT with the same UID
    // replaces the 3 February occurrence with one on 4 February at 10:00 named Moved.
    const std::string weekly = "BEGIN:VEVENT\r\nUID:w\r\nDTSTART:20251230T090000\r\n"
                               "RRULE:FREQ=WEEKLY\r\nSUMMARY:Планёрка\r\nEND:VEVENT\r\n"
                               "BEGIN:VEVENT\r\nUID:w\r\nRECURRENCE-ID:20260203T090000\r\n"
                               "DTSTART:20260204T100000\r\nSUMMARY:Moved\r\nEND:VEVENT\r\n";
    writeBytes(folder / "events" / "w.ics", textBytes(event(weekly)));
    // All-day event whose DTEND of 4 February is the day after its last, so the trip covers 30
    // January to 3 February and is listed on each of those days.
    writeBytes(folder / "events" / "trip.ics",
               textBytes(event("BEGIN:VEVENT\r\nUID:trip\r\nDTSTART;VALUE=DATE:20260130\r\n"
                               "DTEND;VALUE=DATE:20260204\r\nSUMMARY:Trip\r\n"
                               "END:VEVENT\r\n")));
    ReminderStore store(folder.str());
    // The index reads the events folder; refresh runs before any occurrences are asked for.
    events::EventsFolder eventsFolder(folder.str());
    events::EventIndex index(eventsFolder);
    index.refresh();
    const Date first{1, 1, 2026};

    std::ostringstream whole;
    // Reference output: every occurrence of the whole range handed over as one list.
    printAgenda(store, first, kMaxAgendaDays, whole,
                index.occurrences(first, lastDay(first, kMaxAgendaDays)));
    std::ostringstream streamed;
    // Each asked range as day numbers, for the coverage checks below.
    std::vector<std::pair<long, long>> asked;
    // Output size at the last ask plus one; the next ask requires at least that much printed, so
    // something must be printed between asks.
    std::size_t printedBeforeAsking = 0;
    // Streaming overload: printAgenda calls the function once per stretch, passing the range and a
    // vector to fill.
    printAgenda(store, first, kMaxAgendaDays, streamed,
                [&](const Date &from, const Date &to, std::vector<events::Occurrence> &out) {
                    // Each stretch is printed before the next is asked for.
                    EXPECT_GE(streamed.str().size(), printedBeforeAsking);
                    printedBeforeAsking = streamed.str().size() + 1;
                    asked.emplace_back(events::dayNumberOf(from), events::dayNumberOf(to));
                    // Fills the vector printAgenda passes in with that stretch's occurrences.
                    index.occurrences(from, to, out);
                });

    // The stretches must not drop, repeat or reorder any line, the trip's middle days included.
    EXPECT_EQ(streamed.str(), whole.str());
    EXPECT_NE(whole.str().find("2026-02-01         Trip\n"), std::string::npos) << whole.str();
    ASSERT_FALSE(asked.empty());
    // The stretches begin on the first day and end on the range's last.
    EXPECT_EQ(asked.front().first, events::dayNumberOf(first));
    EXPECT_EQ(asked.back().second, events::dayNumberOf(lastDay(first, kMaxAgendaDays)));
    for (std::size_t i = 0; i < asked.size(); ++i) {
        // Each stretch, counted inclusively, holds at most kAgendaStretch days.
        EXPECT_LE(asked[i].second - asked[i].first + 1, kAgendaStretch);
        if (i > 0) {
            // Each stretch starts the day after the previous one ended: no gap and no overlap.
            EXPECT_EQ(asked[i].first, asked[i - 1].second + 1);
        }
    }
}

} // namespace
} // namespace fb

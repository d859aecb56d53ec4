// A long export or import tells how far it has come and stops when asked, leaving whole days.
#include "scoped_time_zone.h"
#include "test_support.h"

#include "ical/ical_export.h"
#include "ical/ical_import.h"
#include "storage/reminder_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fb::test {
namespace {

namespace stdfs = std::filesystem;

// One event a line apart from the next, with line ends `eol`.
std::string calendarOf(const std::vector<std::string> &events, const std::string &eol = "\r\n") {
    // Events are appended exactly as given, so each must already carry its own line ends; eol here
    // ends only the calendar's own lines.
    std::string text = "BEGIN:VCALENDAR" + eol + "VERSION:2.0" + eol + "PRODID:-//Test//EN" + eol;
    for (const std::string &e : events)
        text += e;
    return text + "END:VCALENDAR" + eol;
}

// The hour is fixed at 08 and the year at 2010, so walkOn(14, 9, 30) gives DTSTART:20100914T083000
// and UID walk-9-14-30; two calls share a UID when day, month and minute are all the same.
std::string walkOn(int day, int month, int minute, const std::string &eol = "\r\n") {
    char start[40];
    std::snprintf(start, sizeof start, "DTSTART:2010%02d%02dT08%02d00", month, day, minute);
    return "BEGIN:VEVENT" + eol + "UID:walk-" + std::to_string(month) + "-" + std::to_string(day) +
           "-" + std::to_string(minute) + eol + start + eol + "SUMMARY:Walk" + eol + "END:VEVENT" +
           eol;
}

// Every report a job gave, and an answer to whether to stop that the test decides.
struct Watcher {
    // Kept in call order, so a test can check that they never fall.
    std::vector<double> reports;
    // Never stops unless a test puts another answer in its place.
    std::function<bool()> stop = [] { return false; };
    // Both callbacks capture this, so the Watcher must outlive the job that calls them.
    ical::Progress progress() {
        return {[this](double done) { reports.push_back(done); }, [this] { return stop(); }};
    }
};

void expectRisingToOne(const std::vector<double> &reports) {
    // Asserted rather than expected, so front() and back() below never run on an empty list.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), 0.0);
    EXPECT_EQ(reports.back(), 1.0);
    // is_sorted lets equal neighbours pass; only a report lower than the one before it fails.
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    // Fine enough for a bar, never more than a thousand redraws.
    EXPECT_LE(reports.size(), 1001u);
}

class ProgressTest : public ::testing::Test {
protected:
    // Runs before each test so that the month folders the day files go into already exist.
    void SetUp() override { store.ensureMonthFolders(); }
    stdfs::path dayFile(int day, int month) const {
        // Day 14 of month 9 gives <folder>/9/14.rmd; the year is not part of the path.
        return folder / std::to_string(month) / (std::to_string(day) + ".rmd");
    }
    // Declared first, so the other members are built after it and destroyed before it: the zone
    // covers the store's whole life.
    ScopedTimeZone zone{"UTC"};
    TempFolder folder;
    ReminderStore store{folder.str()};
};

TEST_F(ProgressTest, ImportReadsEveryKindOfLineEndAsLibicalDoes) {
    // Longer than what is stored: the expected text is its first 160 letters, so the case checks
    // that such a line still gives one event and not a failed read.
    const std::string longSummary(400, 'w');
    const struct {
        const char *name;
        std::string text;
        std::string stored;
    } cases[] = {
        {"CR LF", calendarOf({walkOn(14, 9, 30)}), "Walk"},
        {"LF", calendarOf({walkOn(14, 9, 30, "\n")}, "\n"), "Walk"},
        // As some servers send it: CR alone, which libical reads as a line end.
        {"CR", calendarOf({walkOn(14, 9, 30, "\r")}, "\r"), "Walk"},
        {"a line longer than the parser's buffer",
         calendarOf({"BEGIN:VEVENT\r\nUID:long\r\nDTSTART:20100914T083000\r\nSUMMARY:" +
                     longSummary + "\r\nEND:VEVENT\r\n"}),
         std::string(160, 'w')},
        {"folded lines",
         calendarOf({"BEGIN:VEVENT\r\nUID:fold\r\nDTSTART:20100914T083000\r\nSUMMARY:Wa\r\n"
                     " lk\r\nEND:VEVENT\r\n"}),
         "Walk"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no day file; otherwise the later cases would find the walk already
        // there and import none.
        stdfs::remove(dayFile(14, 9));
        const ical::ImportCounts counts = ical::importCalendar(c.text, store);
        EXPECT_EQ(counts.imported, 1);
        EXPECT_TRUE(counts.leftOut.empty());
        // The file must hold exactly the one record, with the summary as stored.
        EXPECT_EQ(readBytes(dayFile(14, 9)), bytesOf({oneDayReminder(c.stored, 2010, "08:30")}));
    }
}

TEST_F(ProgressTest, ImportAndExportReportRisingProgressThatEndsAtOne) {
    // 28 days of February times 50 minutes gives 1400 events, enough for many progress steps.
    std::vector<std::string> events;
    for (int day = 1; day <= 28; ++day)
        for (int minute = 0; minute < 50; ++minute)
            events.push_back(walkOn(day, 2, minute));
    Watcher importing;
    const ical::ImportCounts counts =
        ical::importCalendar(calendarOf(events), store, importing.progress());
    EXPECT_EQ(counts.imported, 28 * 50);
    EXPECT_FALSE(counts.cancelled);
    expectRisingToOne(importing.reports);
    // Reading, checking and writing each move the bar on: it does not stand still and jump.
    EXPECT_GE(importing.reports.size(), 100u);

    Watcher exporting;
    const ical::ExportedCalendar calendar = ical::exportCalendar(store, 0, exporting.progress());
    EXPECT_EQ(calendar.events, 28 * 50);
    expectRisingToOne(exporting.reports);
    // One step a day file at least.
    EXPECT_GE(exporting.reports.size(), 300u);
    // Told nothing, the same calendar.
    EXPECT_EQ(ical::exportCalendar(store, 0).text, calendar.text);
}

TEST_F(ProgressTest, ACancelledImportKeepsTheDaysWrittenWholeAndWritesNoOther) {
    // A reminder already on 4 March, whose bytes must survive the cancelled import unchanged.
    store.append(4, 3, oneDayReminder("Dentist", 2010));
    const Bytes fourthBefore = readBytes(dayFile(4, 3));
    std::vector<std::string> events;
    // Five days of March times three times gives 15 events.
    for (int day = 1; day <= 5; ++day)
        for (int minute : {0, 15, 30})
            events.push_back(walkOn(day, 3, minute));
    Watcher watcher;
    // Stop once the second day is on the disk.
    watcher.stop = [this] { return stdfs::exists(dayFile(2, 3)); };
    const ical::ImportCounts counts =
        ical::importCalendar(calendarOf(events), store, watcher.progress());

    EXPECT_TRUE(counts.cancelled);
    // Two whole days of three walks each: 6 imported, and the other 15 - 6 = 9 reported as not
    // imported.
    EXPECT_EQ(counts.imported, 6);
    EXPECT_EQ(counts.notImported, 9);
    for (int day : {1, 2}) {
        SCOPED_TRACE(day);
        EXPECT_EQ(readBytes(dayFile(day, 3)), bytesOf({oneDayReminder("Walk", 2010, "08:00"),
                                                       oneDayReminder("Walk", 2010, "08:15"),
                                                       oneDayReminder("Walk", 2010, "08:30")}));
    }
    EXPECT_FALSE(stdfs::exists(dayFile(3, 3)));
    // Day 4's file held a reminder before the import; stopping before its turn leaves it byte for
    // byte as it was.
    EXPECT_EQ(readBytes(dayFile(4, 3)), fourthBefore);
    EXPECT_FALSE(stdfs::exists(dayFile(5, 3)));
    // A cancelled job never reports that it finished.
    EXPECT_LT(watcher.reports.back(), 1.0);
    EXPECT_EQ(ical::describeImport(counts),
              "The import was cancelled; the days written before it keep their new reminders.\n"
              "Not imported: 9\nImported: 6\nAlready there: 0\nLeft out: 0");

    // Importing the file again brings the rest, and nothing twice.
    const ical::ImportCounts rest = ical::importCalendar(calendarOf(events), store);
    // 9 new plus 6 found already there makes the 15 of the file, so the days written by the first
    // import are not duplicated.
    EXPECT_EQ(rest.imported, 9);
    EXPECT_EQ(rest.alreadyThere, 6);
}

TEST_F(ProgressTest, AnImportCancelledBeforeItsFirstDayWritesNothing) {
    std::vector<std::string> many;
    // 300 events over 60 minutes, each time five times; the import stops at its first question, so
    // the repeats are never counted.
    for (int minute = 0; minute < 300; ++minute)
        many.push_back(walkOn(14, 9, minute % 60));
    const struct {
        const char *name;
        std::string text;
    } cases[] = {
        // Its first question comes while libical is still reading the file.
        {"while reading", calendarOf(many)},
        {"while checking the events", calendarOf({walkOn(14, 9, 0)})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Watcher watcher;
        // Answers yes to the first question, whenever it comes.
        watcher.stop = [] { return true; };
        const ical::ImportCounts counts = ical::importCalendar(c.text, store, watcher.progress());
        EXPECT_TRUE(counts.cancelled);
        EXPECT_EQ(counts.imported, 0);
        EXPECT_FALSE(stdfs::exists(dayFile(14, 9)));
        EXPECT_EQ(ical::describeImport(counts),
                  "The import was cancelled before any reminder was written.");
    }
}

TEST_F(ProgressTest, ACancelledExportReturnsNothing) {
    for (int month = 1; month <= 12; ++month)
        store.append(1, month, oneDayReminder("First", 2010));
    // stopAt 0 cancels at the first question; 100 lets 100 questions pass and cancels at the
    // 101st, so over these twelve reminders the export must ask at least that often to throw.
    for (int stopAt : {0, 100}) {
        SCOPED_TRACE(stopAt);
        int asked = 0;
        Watcher watcher;
        watcher.stop = [&] { return asked++ >= stopAt; };
        // A cancelled export throws instead of returning partial text.
        EXPECT_THROW(ical::exportCalendar(store, 0, watcher.progress()), ical::Cancelled);
    }
}

} // namespace
} // namespace fb::test

// iCalendar export and import: a folder's round trip, the import's cases and its refusals.
#include "faulty_file_system.h"
#include "scoped_time_zone.h"
#include "test_support.h"

#include "ical/ical_export.h"
#include "ical/ical_import.h"
#include "storage/reminder_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fb::test {
namespace {

namespace stdfs = std::filesystem;

// Passed as the export's stamp so that two exports of one folder give identical text; it appears
// as DTSTAMP:20101002T061320Z.
constexpr std::time_t kStamp = 1286000000; // 2 October 2010, 06:13:20 UTC

// The records of one day file in file order; a day file is named by day and month only, so each
// record carries its own year.
struct DayRecords {
    int day;
    int month;
    std::vector<ReminderRecord> records;
};

// Takes the record by value and blanks that copy, so the caller's record is untouched.
ReminderRecord blankedRecord(ReminderRecord r) {
    r.blank();
    return r;
}

// A calendar around the given lines, ended as the standard ends lines.
std::string calendar(const std::vector<std::string> &lines) {
    // Every line, including the calendar's own, ends with CR LF.
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Cases//EN\r\n";
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text + "END:VCALENDAR\r\n";
}

std::vector<std::string> event(const std::string &start, const std::string &summary,
                               const std::vector<std::string> &more = {}) {
    // The UID is built from the summary, so two events with one summary share a UID; DTSTAMP is
    // fixed, and the extra lines go between SUMMARY and END:VEVENT.
    std::vector<std::string> lines = {"BEGIN:VEVENT", "UID:" + summary + "@test",
                                      "DTSTAMP:20100101T000000Z", start, "SUMMARY:" + summary};
    lines.insert(lines.end(), more.begin(), more.end());
    lines.push_back("END:VEVENT");
    return lines;
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The day files of a folder, by "month/day.rmd".
std::map<std::string, Bytes> dayFiles(const stdfs::path &root) {
    // Files with other endings are left out of the comparison.
    std::map<std::string, Bytes> files;
    for (auto &[name, bytes] : filesUnder(root))
        if (name.ends_with(".rmd"))
            files[name] = std::move(bytes);
    return files;
}

std::map<std::string, Bytes> dayFilesOf(const std::vector<DayRecords> &days) {
    std::map<std::string, Bytes> files;
    for (const DayRecords &d : days)
        files[std::to_string(d.month) + "/" + std::to_string(d.day) + ".rmd"] = bytesOf(d.records);
    return files;
}

class ICalendarTest : public ::testing::Test {
protected:
    // The month folders must exist before any test writes day files into them.
    void SetUp() override { store.ensureMonthFolders(); }
    TempFolder folder;
    ReminderStore store{folder.str()};
    // Date-times in other zones land on Berlin's clock.
    ScopedTimeZone zone{"Europe/Berlin"};
};

// The fixture folder as the entry panel and time have left it: kinds, times, 29 February,
// Windows-1252 letters, a time no clock shows, a blanked slot and empty one-day texts, one
// with a time.
const std::vector<DayRecords> &fixtureFolder() {
    // Built once; tests copy it before changing it. Index 3 is 1 January, whose first record is
    // the time no clock shows.
    static const std::vector<DayRecords> days = {
        {14,
         9,
         {oneDayReminder("Dentist", 2010, "10:30"), blankedRecord(oneDayReminder("Gone", 2010)),
          oneDayReminder("Rent", 2010), yearlyReminder("Birthday", 2009, "07:05")}},
        {29, 2, {yearlyReminder("Leap day", 2008), oneDayReminder("Leap dinner", 2012, "19:00")}},
        {5,
         3,
         {oneDayReminder("Caf\xC3\xA9 cr\xC3\xA8me \xE2\x82\xAC"
                         "5, \xC5\x93uvre",
                         2011)}},
        {1,
         1,
         {oneDayReminder("Invalid time", 2011, "7.5:0"), oneDayReminder("", 2011),
          oneDayReminder("  ", 2011, "08:00")}},
    };
    return days;
}

TEST_F(ICalendarTest, ExportedFolderImportsIntoAnEmptyFolderAsTheSameListedRecords) {
    for (const auto &[name, bytes] : dayFilesOf(fixtureFolder()))
        writeBytes(folder / name, bytes);
    // 7 events: 14 September gives three (the blanked slot dropped), 29 February two, 5 March one,
    // and 1 January only its invalid time.
    const ical::ExportedCalendar exported = ical::exportCalendar(store, kStamp);
    // The blanked slot is not listed anywhere; the empty texts have nothing to say elsewhere.
    EXPECT_EQ(exported.events, 7);
    EXPECT_EQ(exported.text.find("SUMMARY:\r\n"), std::string::npos);
    // No T080000 anywhere shows that the blank text at 08:00 left no timed event behind.
    EXPECT_EQ(exported.text.find("T080000"), std::string::npos);

    TempFolder empty;
    ReminderStore fresh(empty.str());
    fresh.ensureMonthFolders();
    // Into an empty folder, so every event is new and none is already there.
    const ical::ImportCounts counts = ical::importCalendar(exported.text, fresh);
    EXPECT_EQ(counts.imported, 7);
    EXPECT_EQ(counts.alreadyThere, 0);
    EXPECT_TRUE(counts.leftOut.empty());

    // Every listed record comes back byte for byte, except the one whose time no clock
    // shows: that time comes back as text in front of the reminder, with no time.
    ReminderRecord invalidTimeBack = oneDayReminder("7.5:0 Invalid time", 2011);
    std::vector<DayRecords> expected = fixtureFolder();
    // Drops records with year 0 and those whose text trims to nothing; the seven exported ones
    // remain.
    for (DayRecords &d : expected)
        std::erase_if(d.records, [](const ReminderRecord &r) {
            return r.year == 0 || trimSpaces(r.text).empty();
        });
    // expected[3] is 1 January; its first record, the invalid time, comes back as text with no
    // time.
    expected[3].records[0] = invalidTimeBack;
    EXPECT_EQ(dayFiles(empty.path()), dayFilesOf(expected));

    // Exported again, the folder gives the same text: same order, same UIDs.
    EXPECT_EQ(ical::exportCalendar(store, kStamp).text, exported.text);
}

TEST_F(ICalendarTest, ExportWritesFloatingTimesWithAlarmsDatesOtherwiseAndYearlyRules) {
    // Only 14 September and 1 January are written, so each expected piece below comes from one of
    // them.
    writeBytes(folder / "9" / "14.rmd", bytesOf(fixtureFolder()[0].records));
    writeBytes(folder / "1" / "1.rmd", bytesOf({oneDayReminder("Invalid time", 2011, "7.5:0")}));
    const std::string text = ical::exportCalendar(store, kStamp).text;
    for (const char *line :
         {"PRODID:-//Tilthwise//Furrowbook//EN\r\n", "VERSION:2.0\r\n",
          "DTSTART;VALUE=DATE:20110101\r\nSUMMARY:7.5:0 Invalid time\r\n",
          "DTSTART:20100914T103000\r\nSUMMARY:Dentist\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
          "TRIGGER:PT0S\r\n",
          "DTSTART;VALUE=DATE:20100914\r\nSUMMARY:Rent\r\nEND:VEVENT",
          "DTSTART:20090914T070500\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Birthday\r\n",
          "DTSTAMP:20101002T061320Z\r\n"}) {
        // Each piece must appear whole, line ends included, so it also fixes neighbouring lines:
        // Rent's SUMMARY is followed directly by END:VEVENT, so a date-only event carries no
        // alarm, while the timed Dentist has one.
        EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
    }
}

// Only what some day view lists leaves the folder, and each yearly reminder starts in a
// year whose day view lists it.
TEST_F(ICalendarTest, ExportLeavesOutWhatNoDayViewListsAndStartsYearlyOnesWhereListed) {
    // A yearly reminder whose text trims to nothing, left out like the one-day ones.
    ReminderRecord yearlyBlankText = yearlyReminder("   ", 2010);
    // On 29 February: a one-day reminder of 2009, a year without that day; the blank yearly one; a
    // blanked yearly one; and a yearly one from 2009 at 9:5.
    writeBytes(folder / "2" / "29.rmd",
               bytesOf({oneDayReminder("Not a leap year", 2009), yearlyBlankText,
                        blankedRecord(yearlyReminder("Gone", 2008)),
                        yearlyReminder("Leap", 2009, "9:5")}));
    // 31 April is not a day of the calendar, so nothing on it can be listed.
    writeBytes(folder / "4" / "31.rmd", bytesOf({oneDayReminder("No such day", 2010)}));
    // Texts that are empty once trimmed, whatever time they have, and one of controls only.
    writeBytes(folder / "4" / "30.rmd",
               bytesOf({oneDayReminder("", 2010, "08:00"), oneDayReminder(" ", 2010, "7.5:0"),
                        oneDayReminder("\t\x1B ", 2010), yearlyReminder("\x07", 2010)}));
    const ical::ExportedCalendar exported = ical::exportCalendar(store, kStamp);
    // Of all these, only the yearly Leap survives.
    EXPECT_EQ(exported.events, 1);
    // It starts in 2012, the first year from 2009 that has 29 February, and its time 9:5 is
    // written as 090500.
    EXPECT_NE(
        exported.text.find("DTSTART:20120229T090500\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Leap\r\n"),
        std::string::npos)
        << exported.text;
}

// iCalendar text carries no control characters: an escape sequence stored in a text leaves
// as spaces, C1 controls (undefined Windows-1252 bytes) included.
TEST_F(ICalendarTest, ExportTurnsControlCharactersIntoSpaces) {
    writeBytes(folder / "9" / "14.rmd",
               bytesOf({oneDayReminder("Title\x1B]0;owned\x07 and\xC2\x81 on", 2010)}));
    const std::string text = ical::exportCalendar(store, kStamp).text;
    // ESC and BEL each become a space, as do the two bytes \xC2\x81 together, which is why spaces
    // are doubled; the semicolon is escaped with a backslash, as iCalendar text requires.
    EXPECT_NE(text.find("SUMMARY:Title ]0\\;owned  and  on\r\n"), std::string::npos) << text;
}

// One case: the calendar, the day files expected afterwards, the counts, and the reasons for the
// left-out events in file order.
struct ImportCase {
    const char *name;
    std::string text;
    std::vector<DayRecords> days;
    int imported;
    int alreadyThere;
    std::vector<std::string> reasons;
    // "summary -> detail" of each reminder stored with characters replaced, and of each
    // read as local time.
    std::vector<std::string> replaced = {};
    std::vector<std::string> readAsLocal = {};
};

// googletest finds this by argument lookup and prints a case by its name instead of dumping its
// fields.
void PrintTo(const ImportCase &c, std::ostream *out) {
    *out << c.name;
}

// The expected result turns each letter Windows-1252 lacks into one '?', giving 11 characters
// before the 170 x's; the 181 are cut to 160, leaving 149 x's.
const std::string kLongNonLatin =
    "\xD0\x92\xD1\x81\xD1\x82\xD1\x80\xD0\xB5\xD1\x87\xD0\xB0 \xE6\x97\xA5\xE6\x9C\xAC " +
    std::string(170, 'x');

// Times are stored on the fixture's Berlin clock. Far East 08:30 at +0930 is 23:00 UTC on 13
// September, 01:00 on the 14th in Berlin (+2). New York 10:00 at -4 is 14:00 UTC, 16:00 in Berlin.
// 23:30 UTC on 31 December is 00:30 of 2011 in Berlin (+1). New York's 02:30 in the 14 March gap
// becomes 03:30 at -4, 07:30 UTC, 08:30 in Berlin (+1). The first 01:30 of 7 November is 05:30
// UTC, 06:30 in Berlin.
std::vector<ImportCase> importCases() {
    // An RRULE on the start's own month and day is stored as yearly; weekly, COUNT, another
    // BYMONTH, EXDATE and a VTODO each leave their entry out. METHOD:CANCEL cancels its event
    // without STATUS. The escaped " \n " summary trims to nothing. The three Walks share UID
    // Walk@test, yet the all-day one is imported, so the repeated timed walk is found by what it
    // stores, not by its UID.
    return {
        {"DateTimeInANamedZoneOfTheFile",
         calendar(
             join({{"BEGIN:VTIMEZONE", "TZID:Far East", "BEGIN:STANDARD", "DTSTART:19700101T000000",
                    "TZOFFSETFROM:+0930", "TZOFFSETTO:+0930", "END:STANDARD", "END:VTIMEZONE"},
                   event("DTSTART;TZID=Far East:20100914T083000", "Call")})),
         {{14, 9, {oneDayReminder("Call", 2010, "01:00")}}},
         1,
         0,
         {}},
        {"DateTimeInAWellKnownZone",
         calendar(event("DTSTART;TZID=America/New_York:20100914T100000", "Call")),
         {{14, 9, {oneDayReminder("Call", 2010, "16:00")}}},
         1,
         0,
         {}},
        {"UtcCrossingIntoTheNextYear",
         calendar(event("DTSTART:20101231T233000Z", "New year")),
         {{1, 1, {oneDayReminder("New year", 2011, "00:30")}}},
         1,
         0,
         {}},
        {"FloatingDateTime",
         calendar(event("DTSTART:20100914T083000", "Walk")),
         {{14, 9, {oneDayReminder("Walk", 2010, "08:30")}}},
         1,
         0,
         {}},
        {"AllDay",
         calendar(event("DTSTART;VALUE=DATE:20100914", "Holiday")),
         {{14, 9, {oneDayReminder("Holiday", 2010)}}},
         1,
         0,
         {}},
        {"YearlyOnItsStart",
         calendar(event("DTSTART;VALUE=DATE:19800914", "Birthday",
                        {"RRULE:FREQ=YEARLY;BYMONTH=9;BYMONTHDAY=14"})),
         {{14, 9, {yearlyReminder("Birthday", 1980)}}},
         1,
         0,
         {}},
        {"RepeatsLeftOutWhole",
         calendar(
             join({event("DTSTART:20100914T090000", "Standup", {"RRULE:FREQ=WEEKLY"}),
                   event("DTSTART:20100914T090000", "Five years", {"RRULE:FREQ=YEARLY;COUNT=5"}),
                   event("DTSTART:20100914T090000", "Other day", {"RRULE:FREQ=YEARLY;BYMONTH=10"}),
                   event("DTSTART:20100914T090000", "Skipped", {"EXDATE:20110914T090000"}),
                   {"BEGIN:VTODO", "UID:todo@test", "SUMMARY:Taxes", "END:VTODO"}})),
         {},
         0,
         0,
         {"it repeats weekly", "it repeats a given number of times",
          "it repeats on other days of the year than its start", "it has extra or excluded dates",
          "it is a to-do, not an event"}},
        // Folded by the standard's rule in the middle of a Cyrillic letter.
        {"FoldedLongSummaryWithLettersWindows1252Lacks",
         calendar({"BEGIN:VEVENT", "UID:long@test", "DTSTART;VALUE=DATE:20100914",
                   "SUMMARY:" + kLongNonLatin.substr(0, 9), " " + kLongNonLatin.substr(9),
                   "END:VEVENT"}),
         {{14, 9, {oneDayReminder("??????? ?? " + std::string(149, 'x'), 2010)}}},
         1,
         0,
         {},
         {kLongNonLatin + " -> ??????? ?? " + std::string(149, 'x')}},
        {"ImpossibleDatesLeftOut",
         calendar(join({event("DTSTART;VALUE=DATE:20100231", "Thirty-first"),
                        event("DTSTART;VALUE=DATE:20104906", "Month 49")})),
         {},
         0,
         0,
         {"its date is not a day of the calendar", "its date is not a day of the calendar"}},
        {"NoSummaryLeftOut",
         calendar(join({{"BEGIN:VEVENT", "UID:empty@test", "DTSTART;VALUE=DATE:20100914",
                         "SUMMARY:", "END:VEVENT"},
                        {"BEGIN:VEVENT", "UID:none@test", "DTSTART:20100914T080000", "END:VEVENT"},
                        event("DTSTART:20100914T090000", " \\n ")})),
         {},
         0,
         0,
         {"it has no summary", "it has no summary", "it has no summary"}},
        {"CancelledEventsLeftOut",
         calendar(join({event("DTSTART:20100914T083000", "Walk", {"STATUS:CANCELLED"}),
                        event("DTSTART:20100914T093000", "Run", {"STATUS:CONFIRMED"})})),
         {{14, 9, {oneDayReminder("Run", 2010, "09:30")}}},
         1,
         0,
         {"cancelled"}},
        {"CancellationSentByMail",
         calendar(join({{"METHOD:CANCEL"},
                        event("DTSTART:20100914T083000", "Team meeting", {"SEQUENCE:1"})})),
         {},
         0,
         0,
         {"cancelled"}},
        {"CharactersWindows1252LacksAreReported",
         calendar(join(
             {event("DTSTART;VALUE=DATE:20100914",
                    "\xD0\x92\xD1\x81\xD1\x82\xD1\x80\xD0\xB5\xD1\x87\xD0\xB0 \xF0\x9F\x8E\x82"),
              event("DTSTART;VALUE=DATE:20100915", "Caf\xC3\xA9 \xE2\x82\xAC")})),
         {{14, 9, {oneDayReminder("??????? ?", 2010)}},
          {15, 9, {oneDayReminder("Caf\xC3\xA9 \xE2\x82\xAC", 2010)}}},
         2,
         0,
         {},
         {"\xD0\x92\xD1\x81\xD1\x82\xD1\x80\xD0\xB5\xD1\x87\xD0\xB0 \xF0\x9F\x8E\x82 -> "
          "??????? ?"}},
        // 28 March 2010: Berlin's clocks jump from 02:00 to 03:00.
        {"TimeInTheSpringForwardGapMovesForward",
         calendar(event("DTSTART;TZID=Europe/Berlin:20100328T023000", "Gap")),
         {{28, 3, {oneDayReminder("Gap", 2010, "03:30")}}},
         1,
         0,
         {}},
        // 14 March 2010: New York's clocks jump from 02:00 to 03:00; Berlin is still at +1.
        {"GapOfAnotherZone",
         calendar(event("DTSTART;TZID=America/New_York:20100314T023000", "Gap")),
         {{14, 3, {oneDayReminder("Gap", 2010, "08:30")}}},
         1,
         0,
         {}},
        // 7 November 2010: New York shows 01:00-02:00 twice, first at -4 (05:30 UTC).
        {"RepeatedHourTakesTheFirst",
         calendar(event("DTSTART;TZID=America/New_York:20101107T013000", "Twice")),
         {{7, 11, {oneDayReminder("Twice", 2010, "06:30")}}},
         1,
         0,
         {}},
        {"UnknownZoneReadAsLocalTime",
         calendar(event("DTSTART;TZID=Mars/Olympus Mons:20100914T083000", "Landing")),
         {{14, 9, {oneDayReminder("Landing", 2010, "08:30")}}},
         1,
         0,
         {},
         {},
         {"Landing -> Mars/Olympus Mons"}},
        {"SameEventTwiceInOneFile",
         calendar(join({event("DTSTART:20100914T083000", "Walk"),
                        event("DTSTART:20100914T083000", "Walk"),
                        event("DTSTART;VALUE=DATE:20100914", "Walk")})),
         {{14, 9, {oneDayReminder("Walk", 2010, "08:30"), oneDayReminder("Walk", 2010)}}},
         2,
         1,
         {}},
    };
}

class ImportTest : public ICalendarTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportTest, StoresWhatTheDayViewShouldList) {
    const ImportCase &c = GetParam();
    // Imported into the fixture's empty folder, so the day files afterwards are exactly what this
    // import wrote.
    const ical::ImportCounts counts = ical::importCalendar(c.text, store);
    EXPECT_EQ(counts.imported, c.imported);
    EXPECT_EQ(counts.alreadyThere, c.alreadyThere);
    std::vector<std::string> reasons;
    // Only the reasons are compared, in the order the events appear in the file.
    for (const ical::LeftOut &l : counts.leftOut)
        reasons.push_back(l.reason);
    EXPECT_EQ(reasons, c.reasons);
    // Renders each entry as "summary -> detail", the form the cases are written in.
    const auto lines = [](const std::vector<ical::StoredOtherwise> &all) {
        std::vector<std::string> joined;
        for (const ical::StoredOtherwise &o : all)
            joined.push_back(o.summary + " -> " + o.detail);
        return joined;
    };
    EXPECT_EQ(lines(counts.charactersReplaced), c.replaced);
    EXPECT_EQ(lines(counts.readAsLocalTime), c.readAsLocal);
    // Cases that store nothing expect no day file at all.
    EXPECT_EQ(dayFiles(folder.path()), dayFilesOf(c.days));

    // The same file again adds nothing.
    const ical::ImportCounts again = ical::importCalendar(c.text, store);
    // On the second pass everything imported and everything already there the first time counts as
    // already there: SameEventTwiceInOneFile gives 2 + 1 = 3, and left-out events count in neither
    // pass.
    EXPECT_EQ(again.imported, 0);
    EXPECT_EQ(again.alreadyThere, c.imported + c.alreadyThere);
    EXPECT_EQ(dayFiles(folder.path()), dayFilesOf(c.days));
}

// Each instance is named by its case name, which googletest allows only letters, digits and
// underscores in, hence the CamelCase names.
INSTANTIATE_TEST_SUITE_P(Cases, ImportTest, ::testing::ValuesIn(importCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ICalendarTest, AReminderAlreadyListedOnTheDateIsNotAddedAgain) {
    // Already there: a yearly Birthday from 1980 and a Walk of 2009 at 08:30, both on 14
    // September.
    writeBytes(folder / "9" / "14.rmd",
               bytesOf({yearlyReminder("Birthday", 1980), oneDayReminder("Walk", 2009, "08:30")}));
    const Bytes before = readBytes(folder / "9" / "14.rmd");
    // A yearly Birthday starting 2015 is already listed on 14 September by the 1980 one, while a
    // 2010 Walk is not listed by the 2009 one.
    const ical::ImportCounts counts = ical::importCalendar(
        calendar(join({event("DTSTART;VALUE=DATE:20150914", "Birthday", {"RRULE:FREQ=YEARLY"}),
                       event("DTSTART:20100914T083000", "Walk")})),
        store);
    EXPECT_EQ(counts.alreadyThere, 1);
    EXPECT_EQ(counts.imported, 1) << "a walk of another year is not listed on this date";
    // The file must be its old bytes with the new record appended, so existing records are neither
    // rewritten nor reordered.
    Bytes after = before;
    const Bytes walk = bytesOf({oneDayReminder("Walk", 2010, "08:30")});
    after.insert(after.end(), walk.begin(), walk.end());
    EXPECT_EQ(readBytes(folder / "9" / "14.rmd"), after);
}

// A day's records reach its file in one write with one flush, however many there are.
TEST_F(ICalendarTest, ImportWritesAndFlushesEachDayFileOnce) {
    // Three events on 14 September and one on 5 March, which goes to a month folder outside the
    // fault.
    const std::string text = calendar(
        join({event("DTSTART:20100914T083000", "Walk"), event("DTSTART:20100914T093000", "Run"),
              event("DTSTART;VALUE=DATE:20100914", "Swim"),
              event("DTSTART;VALUE=DATE:20100305", "Spring")}));
    for (const FaultyFileSystem::Call call :
         {FaultyFileSystem::Call::write, FaultyFileSystem::Call::sync}) {
        TempFolder root;
        // The fault is set on one kind of call under the September folder after one such call;
        // injected() staying false below shows 14.rmd got no second write or sync.
        FaultyFileSystem faulty(
            FaultyFileSystem::Fault().on(call).under((root / "9").string()).after(1));
        ReminderStore faultyStore(root.str(), faulty);
        faultyStore.ensureMonthFolders();
        const ical::ImportCounts counts = ical::importCalendar(text, faultyStore);
        EXPECT_FALSE(faulty.injected());
        EXPECT_EQ(counts.imported, 4);
        // All three records of 14 September, in file order, in the one file.
        EXPECT_EQ(readBytes(root / "9" / "14.rmd"),
                  bytesOf({oneDayReminder("Walk", 2010, "08:30"),
                           oneDayReminder("Run", 2010, "09:30"), oneDayReminder("Swim", 2010)}));
    }
}

// The report as the user reads it: the lists under their counts, the first ones shown, and
// every summary as text only.
TEST(DescribeImport, ListsWhatWasLeftOutStoredOtherwiseAndReadAsLocalTime) {
    // Built by hand, so describeImport is checked without any import.
    ical::ImportCounts counts;
    counts.imported = 40;
    counts.alreadyThere = 1;
    // The first summary holds ESC and BEL, which the report shows as spaces.
    counts.leftOut = {{"Meeting\x1B]0;owned\x07", "cancelled"},
                      {"(no summary)", "it has no summary"}};
    // 38 entries, more than the report lists, so that its cut shows.
    for (int i = 1; i <= 38; ++i)
        counts.charactersReplaced.push_back(
            {"\xCE\xB1\xCE\xB2 " + std::to_string(i), "?? " + std::to_string(i)});
    counts.readAsLocalTime = {{"Landing", "Mars/Olympus"}};

    std::string expected = "Imported: 40\nAlready there: 1\nLeft out: 2\n"
                           "  Meeting ]0;owned : cancelled\n"
                           "  (no summary): it has no summary\n"
                           "Characters replaced: 38 (Windows-1252 lacks them)\n";
    // The first 36 are listed; the remaining 38 - 36 = 2 are summed up in one line.
    for (int i = 1; i <= 36; ++i)
        expected += "  \xCE\xB1\xCE\xB2 " + std::to_string(i) + ": stored as ?? " +
                    std::to_string(i) + "\n";
    expected += "  and 2 more\n"
                "Read as local time: 1 (time zone unknown)\n"
                "  Landing: time zone Mars/Olympus";
    EXPECT_EQ(ical::describeImport(counts), expected);

    // Nothing stored otherwise: the three counts alone.
    ical::ImportCounts plain;
    plain.imported = 3;
    // With every list empty, only the three counts remain, Left out shown as 0, with no trailing
    // newline.
    EXPECT_EQ(ical::describeImport(plain), "Imported: 3\nAlready there: 0\nLeft out: 0");
}

// The UID and summary of each exported event, in file order.
std::vector<std::pair<std::string, std::string>> uidsOf(const std::string &text) {
    // Pairs each UID: with the first SUMMARY: after it; 4 and 8 are the lengths of those prefixes,
    // and each value runs to the next CR LF.
    std::vector<std::pair<std::string, std::string>> events;
    for (std::size_t at = text.find("UID:"); at != std::string::npos;
         at = text.find("UID:", at + 1)) {
        const std::size_t summary = text.find("SUMMARY:", at) + 8;
        events.emplace_back(text.substr(at + 4, text.find("\r\n", at) - at - 4),
                            text.substr(summary, text.find("\r\n", summary) - summary));
    }
    return events;
}

// A peer that imports the export again updates an edited reminder instead of adding it
// twice; a reminder of a day made afresh never takes the place of a removed one.
TEST_F(ICalendarTest, AReminderKeepsItsUidThroughEditsAndADayMadeAfreshGetsNewOnes) {
    // Three reminders on 14 September, listed in this order.
    store.append(14, 9, oneDayReminder("Dentist", 2010, "10:30"));
    store.append(14, 9, yearlyReminder("Birthday", 1980));
    store.append(14, 9, oneDayReminder("Rent", 2010));
    const auto first = uidsOf(ical::exportCalendar(store, kStamp).text);
    ASSERT_EQ(first.size(), 3u);
    // The first reminder of 14 September, a day made once, has this UID.
    EXPECT_EQ(first[0].first, "9-14-1-0@furrowbook");

    // Text, time and kind edited; the third reminder deleted and a new one added.
    ASSERT_TRUE(
        store.changeListed({14, 9, 2010}, 1, oneDayReminder("Dentist later", 2010, "11:00")));
    // Changing reminders in place, text, time and kind included, keeps their UIDs.
    ASSERT_TRUE(store.changeListed({14, 9, 2010}, 2, oneDayReminder("Birthday party", 2010)));
    // Rent is blanked and Plumber appended; the new reminder must not take Rent's UID.
    ASSERT_TRUE(store.blankFirstListed({14, 9, 2010}, "Rent"));
    store.append(14, 9, oneDayReminder("Plumber", 2010));
    const auto edited = uidsOf(ical::exportCalendar(store, kStamp).text);
    ASSERT_EQ(edited.size(), 3u);
    EXPECT_EQ(edited[0], std::pair(first[0].first, std::string("Dentist later")));
    EXPECT_EQ(edited[1], std::pair(first[1].first, std::string("Birthday party")));
    EXPECT_EQ(edited[2].second, "Plumber");
    EXPECT_NE(edited[2].first, first[2].first);

    // The day deleted and filled again: the same places, other reminders, other UIDs; and
    // again after the listing removed a day whose every reminder was deleted.
    std::set<std::string> seen;
    for (const auto &[uid, summary] : edited)
        seen.insert(uid);
    // The day is removed and filled again, so the same places hold reminders that must get UIDs
    // never seen before.
    store.removeDay(14, 9);
    store.append(14, 9, oneDayReminder("Haircut", 2010, "10:30"));
    const auto refilled = uidsOf(ical::exportCalendar(store, kStamp).text);
    ASSERT_EQ(refilled.size(), 1u);
    EXPECT_FALSE(seen.contains(refilled[0].first)) << refilled[0].first;
    seen.insert(refilled[0].first);
    // Blanking its only reminder leaves the day unused, so removeDayIfUnused removes it and
    // returns true.
    ASSERT_TRUE(store.blankFirstListed({14, 9, 2010}, "Haircut"));
    ASSERT_TRUE(store.removeDayIfUnused({14, 9, 2010}));
    store.append(14, 9, oneDayReminder("Haircut", 2010, "10:30"));
    const auto again = uidsOf(ical::exportCalendar(store, kStamp).text);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_FALSE(seen.contains(again[0].first)) << again[0].first;

    // Other days keep theirs.
    store.append(15, 9, oneDayReminder("Rent", 2010));
    // Removing another month must not change the UIDs of September's days.
    store.removeMonth(3);
    // 15 September, new here, gets the same form of UID as 14 September had at first, and its
    // event comes after 14 September's in the export.
    EXPECT_EQ(uidsOf(ical::exportCalendar(store, kStamp).text).back().first, "9-15-1-0@furrowbook");
}

// A file that must be refused, and words the refusal's message must contain.
struct RefusedCase {
    const char *name;
    std::string text;
    const char *why;
};

TEST_F(ICalendarTest, AFileThatIsNotAWholeCalendarImportsNothingAndSaysWhy) {
    const std::string whole = calendar(
        join({event("DTSTART:20100914T083000", "Walk"), event("DTSTART:20100915T083000", "Run")}));
    // cutInsideAnEvent drops the last 40 bytes: END:VCALENDAR with its CR LF (15), END:VEVENT (12)
    // and SUMMARY:Run (13), so the file ends inside the second event.
    const RefusedCase cases[] = {
        {"cutAfterAWholeEvent", whole.substr(0, whole.find("BEGIN:VEVENT", 50)), "cut off"},
        {"cutInsideAnEvent", whole.substr(0, whole.size() - 40), "cut off"},
        {"notICalendar", "Dentist on Tuesday\n", "not an iCalendar file"},
        {"empty", "", "not an iCalendar file"},
        {"vCard", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEND:VCARD\r\n", "not an iCalendar file"},
    };
    for (const RefusedCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Only NotImportable is caught; any other exception fails the test, and a normal return
        // fails it through ADD_FAILURE.
        try {
            ical::importCalendar(c.text, store);
            ADD_FAILURE() << "imported";
        } catch (const ical::NotImportable &e) {
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
        // Checked after each case: a refused file leaves no day file behind.
        EXPECT_TRUE(dayFiles(folder.path()).empty());
    }
}

} // namespace
} // namespace fb::test

// The events folder: expansion of every rule shape, bad files, file names, edits and undo.
#include "events/event_index.h"
#include "scoped_time_zone.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fb::events {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Wraps event lines in a calendar with CRLF endings, so the cases can write their lines with plain
// newlines. For example, "A\nB" becomes the calendar header, then "A\r\nB\r\n", then the closing
// line. An empty string gives only the header and the closing line.
std::string calendar(const std::string &events) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n";
    std::istringstream lines(events);
    // getline drops each '\n', so every line gets exactly one "\r\n". A last line with no newline
    // after it is still read and ended.
    for (std::string line; std::getline(lines, line);)
        text += line + "\r\n";
    return text + "END:VCALENDAR\r\n";
}

// Renders each occurrence as "YYYY-MM-DD HH:MM text" on its own line, or with "--:--" for an
// occurrence that has no time. An occurrence on 3 January at 8:00 titled Pill prints "2027-01-03
// 08:00 Pill". The lines keep the vector's order, so callers sort first when the order must be
// fixed.
std::string shown(const std::vector<Occurrence> &found) {
    std::string out;
    for (const Occurrence &o : found) {
        // 64 bytes holds the ten-character date, a space, the five-character "--:--" and the
        // terminator, with room to spare.
        char line[64];
        // When a time exists, the %s receives an empty string and the time is appended from the
        // separate buffer below. Without a time, the placeholder goes into the line itself.
        std::snprintf(line, sizeof line, "%04d-%02d-%02d %s", o.date.year, o.date.month, o.date.day,
                      o.time ? "" : "--:--");
        std::string time;
        if (o.time) {
            // Eight bytes hold "HH:MM" and its terminator for two-digit hours and minutes.
            char t[8];
            std::snprintf(t, sizeof t, "%02d:%02d", o.time->hour, o.time->minute);
            time = t;
        }
        out += line + time + " " + o.text + "\n";
    }
    return out;
}

// One parameterised expansion case: a calendar body, the zone it is read in, a date range, and the
// exact text shown() must produce.
struct ExpansionCase {
    const char *name;
    const char *zone; // the local zone
    std::string events;
    // Dates are given as {day, month, year}. Both ends of the range are inclusive:
    // StartLongBeforeTheRange asks for 31 December to 1 January and expects both days.
    Date from, to;
    // The expected shown() text after sorting with listedBefore, one line per occurrence.
    std::string listed;
};

class ExpansionTest : public ::testing::TestWithParam<ExpansionCase> {};

// Parses the case's calendar under its zone, expands it over the range and compares the sorted
// rendering. When the series also has a simple form, that form must list the same occurrences.
TEST_P(ExpansionTest, ListsTheLocalDatesAndTimes) {
    const ExpansionCase &c = GetParam();
    // The zone is set before the parse and held for the whole body, so the parse and both
    // expansions all run under the case's local zone.
    test::ScopedTimeZone zone(c.zone);
    auto parsed = EventFile::parse(calendar(c.events), "e.ics");
    // If the parse yields a BadFile, the assertion fails. The streamed reason is evaluated only on
    // that failing path, so std::get<BadFile> is never reached for a good file.
    ASSERT_TRUE(std::holds_alternative<EventFile>(parsed)) << std::get<BadFile>(parsed).why;
    std::vector<Occurrence> found;
    // occurrences appends to the caller's vector instead of returning one, so found must start
    // empty here.
    std::get<EventFile>(parsed).occurrences(c.from, c.to, found);
    // Sorting makes the expected text independent of the order in which the expansion produced the
    // dates.
    std::sort(found.begin(), found.end(), listedBefore);
    EXPECT_EQ(shown(found), c.listed);
    // A series the index lists without libical lists exactly the same.
    if (const auto &simple = std::get<EventFile>(parsed).simpleForm()) {
        std::vector<Occurrence> fast;
        simple->occurrences(c.from, c.to, "e.ics", fast);
        std::sort(fast.begin(), fast.end(), listedBefore);
        // This compares whole Occurrence values rather than shown() text, so every field must
        // agree between the two expansions, not just the date, time and text.
        EXPECT_EQ(fast, found);
    }
}

// A Monday-and-Wednesday series starting on a Monday at 09:30 Berlin time. It is kept separate so
// the spring-week case stays readable.
const char *kBerlinWeekly = "BEGIN:VEVENT\nUID:a\nDTSTART;TZID=Europe/Berlin:20270322T093000\n"
                            "RRULE:FREQ=WEEKLY;BYDAY=MO,WE\nSUMMARY:Gym\nEND:VEVENT";

// The name generator turns each case's name into the test name. Every name must therefore be
// unique and made only of characters a test name allows.
INSTANTIATE_TEST_SUITE_P(
    Rules, ExpansionTest,
    ::testing::Values(
        ExpansionCase{"DailyEverySecondDayFourTimes",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270101T080000\n"
                      "RRULE:FREQ=DAILY;INTERVAL=2;COUNT=4\nSUMMARY:Pill\nEND:VEVENT",
                      {1, 1, 2027},
                      {31, 1, 2027},
                      "2027-01-01 08:00 Pill\n2027-01-03 08:00 Pill\n2027-01-05 08:00 Pill\n"
                      "2027-01-07 08:00 Pill\n"},
        // The clocks go forward on 28 March: the wall time stays.
        ExpansionCase{"WeeklyInBerlinOverItsSpringWeek",
                      "Europe/Berlin",
                      kBerlinWeekly,
                      {27, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-29 09:30 Gym\n2027-03-31 09:30 Gym\n"},
        // Seen from New York: five hours before 14 March, six after it, five after 28 March.
        ExpansionCase{"BerlinSeriesSeenFromNewYorkOverBothSpringWeeks",
                      "America/New_York",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;TZID=Europe/Berlin:20270308T150000\n"
                      "RRULE:FREQ=WEEKLY;COUNT=4\nSUMMARY:Call\nEND:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-08 09:00 Call\n2027-03-15 10:00 Call\n2027-03-22 10:00 Call\n"
                      "2027-03-29 09:00 Call\n"},
        // A time the clocks skip comes after the gap, as the import reads it.
        ExpansionCase{"DailyInTheSpringGapMovesForward",
                      "Europe/Berlin",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;TZID=Europe/Berlin:20270326T023000\n"
                      "RRULE:FREQ=DAILY\nSUMMARY:Night\nEND:VEVENT",
                      {27, 3, 2027},
                      {29, 3, 2027},
                      "2027-03-27 02:30 Night\n2027-03-28 03:30 Night\n2027-03-29 02:30 Night\n"},
        ExpansionCase{"NewYorkAutumnWeekInUtc",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;TZID=America/New_York:20261030T090000\n"
                      "RRULE:FREQ=DAILY;COUNT=4\nSUMMARY:Walk\nEND:VEVENT",
                      {30, 10, 2026},
                      {2, 11, 2026},
                      "2026-10-30 13:00 Walk\n2026-10-31 13:00 Walk\n2026-11-01 14:00 Walk\n"
                      "2026-11-02 14:00 Walk\n"},
        // Other programs end a series in UTC at its last instance's start.
        ExpansionCase{"EndInUtcKeepsTheLastInstance",
                      "Europe/Berlin",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;TZID=Europe/Berlin:20270301T180000\n"
                      "RRULE:FREQ=WEEKLY;UNTIL=20270322T170000Z\nSUMMARY:Choir\nEND:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 18:00 Choir\n2027-03-08 18:00 Choir\n2027-03-15 18:00 Choir\n"
                      "2027-03-22 18:00 Choir\n"},
        ExpansionCase{"UtcTimeOnTheNextLocalDay",
                      "Europe/Berlin",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270101T233000Z\nRRULE:FREQ=DAILY;COUNT=2\n"
                      "SUMMARY:Late\nEND:VEVENT",
                      {1, 1, 2027},
                      {5, 1, 2027},
                      "2027-01-02 00:30 Late\n2027-01-03 00:30 Late\n"},
        ExpansionCase{"MonthlyOnTheLastFriday",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270129\n"
                      "RRULE:FREQ=MONTHLY;BYDAY=-1FR\nSUMMARY:Rent\nEND:VEVENT",
                      {1, 1, 2027},
                      {30, 4, 2027},
                      "2027-01-29 --:-- Rent\n2027-02-26 --:-- Rent\n2027-03-26 --:-- Rent\n"
                      "2027-04-30 --:-- Rent\n"},
        ExpansionCase{"MonthlyOnTheFirstTuesdayEveryTwoMonths",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270105T190000\n"
                      "RRULE:FREQ=MONTHLY;INTERVAL=2;BYDAY=1TU\nSUMMARY:Club\nEND:VEVENT",
                      {1, 1, 2027},
                      {31, 5, 2027},
                      "2027-01-05 19:00 Club\n2027-03-02 19:00 Club\n2027-05-04 19:00 Club\n"},
        ExpansionCase{"MonthlyOnTwoDaysUntilADate",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270101\n"
                      "RRULE:FREQ=MONTHLY;BYMONTHDAY=1,15;UNTIL=20270215\nSUMMARY:Pay\nEND:VEVENT",
                      {1, 1, 2027},
                      {31, 3, 2027},
                      "2027-01-01 --:-- Pay\n2027-01-15 --:-- Pay\n2027-02-01 --:-- Pay\n"
                      "2027-02-15 --:-- Pay\n"},
        ExpansionCase{"YearlyOnTheSecondSundayOfMay",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20260510\n"
                      "RRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=2SU\nSUMMARY:Mother\nEND:VEVENT",
                      {1, 1, 2027},
                      {31, 12, 2028},
                      "2027-05-09 --:-- Mother\n2028-05-14 --:-- Mother\n"},
        ExpansionCase{"LastWorkdayOfTheMonthBySetPos",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270129\n"
                      "RRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1\nSUMMARY:Report\n"
                      "END:VEVENT",
                      {1, 2, 2027},
                      {31, 3, 2027},
                      "2027-02-26 --:-- Report\n2027-03-31 --:-- Report\n"},
        // One date skipped, one moved with a new text, one extra.
        ExpansionCase{"ExdateChangedDateAndRdate",
                      "Europe/Berlin",
                      "BEGIN:VEVENT\nUID:s\nDTSTART;TZID=Europe/Berlin:20270301T180000\n"
                      "RRULE:FREQ=WEEKLY;COUNT=5\nEXDATE;TZID=Europe/Berlin:20270308T180000\n"
                      "RDATE;TZID=Europe/Berlin:20270304T120000\nSUMMARY:Choir\nEND:VEVENT\n"
                      "BEGIN:VEVENT\nUID:s\nRECURRENCE-ID;TZID=Europe/Berlin:20270315T180000\n"
                      "DTSTART;TZID=Europe/Berlin:20270316T190000\nSUMMARY:Choir, moved\n"
                      "END:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 18:00 Choir\n2027-03-04 12:00 Choir\n"
                      "2027-03-16 19:00 Choir, moved\n2027-03-22 18:00 Choir\n"
                      "2027-03-29 18:00 Choir\n"},
        // An update appended beside the change it updates, as some servers keep it.
        ExpansionCase{"OneDateChangedTwiceIsListedOnceAsTheLaterChange",
                      "UTC",
                      "BEGIN:VEVENT\nUID:s\nDTSTART;VALUE=DATE:20270301\n"
                      "RRULE:FREQ=WEEKLY;COUNT=3\nSUMMARY:Bins\nEND:VEVENT\n"
                      "BEGIN:VEVENT\nUID:s\nRECURRENCE-ID;VALUE=DATE:20270308\nSEQUENCE:2\n"
                      "DTSTART;VALUE=DATE:20270310\nSUMMARY:Bins, late\nEND:VEVENT\n"
                      "BEGIN:VEVENT\nUID:s\nRECURRENCE-ID;VALUE=DATE:20270308\nSEQUENCE:1\n"
                      "DTSTART;VALUE=DATE:20270309\nSUMMARY:Bins, early\nEND:VEVENT\n"
                      "BEGIN:VEVENT\nUID:s\nRECURRENCE-ID;VALUE=DATE:20270315\n"
                      "DTSTART;VALUE=DATE:20270316\nSUMMARY:Bins, moved\nEND:VEVENT\n"
                      "BEGIN:VEVENT\nUID:s\nRECURRENCE-ID;VALUE=DATE:20270315\n"
                      "DTSTART;VALUE=DATE:20270316\nSUMMARY:Bins, moved\nEND:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 --:-- Bins\n2027-03-10 --:-- Bins, late\n"
                      "2027-03-16 --:-- Bins, moved\n"},
        ExpansionCase{
            "AllDayOverThreeDaysOnEach",
            "America/New_York",
            "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270301\nDTEND;VALUE=DATE:20270304\n"
            "SUMMARY:Trip\nEND:VEVENT",
            {2, 3, 2027},
            {10, 3, 2027},
            "2027-03-02 --:-- Trip\n2027-03-03 --:-- Trip\n"},
        ExpansionCase{"EveryMinuteIsCappedPerDay",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270101T000000\nRRULE:FREQ=MINUTELY\n"
                      "SUMMARY:x\nEND:VEVENT",
                      {10, 1, 2027},
                      {10, 1, 2027},
                      [] {
                          // Builds the expected text for one capped day: kMaxPerDay lines,
                          // starting at minute 0. The hour is fixed at 00 in the format, so these
                          // lines match only while the cap fits within the first hour.
                          std::string s;
                          // Only the first kMaxPerDay minutes of the day are expected. The rest of
                          // that day's minutes are dropped by the cap.
                          for (int m = 0; m < kMaxPerDay; ++m) {
                              char l[32];
                              std::snprintf(l, sizeof l, "2027-01-10 00:%02d x\n", m);
                              s += l;
                          }
                          return s;
                      }()},
        // A whole year of it: every day still gets its capped share, and quickly.
        ExpansionCase{"EveryMinuteForAYearReachesTheLastDay",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270101T000000\nRRULE:FREQ=MINUTELY\n"
                      "SUMMARY:x\nEND:VEVENT",
                      {1, 1, 2027},
                      {31, 12, 2027},
                      [] {
                          // Expected text for a full year of the minutely rule: 365 days, each
                          // with its first kMaxPerDay minutes.
                          std::string s;
                          // The count is 365 because 2027 has no 29 February, and the range runs
                          // from the first to the last day of that year.
                          for (int d = 0; d < 365; ++d)
                              for (int m = 0; m < kMaxPerDay; ++m) {
                                  char l[32];
                                  // Finds the date d days after 1 January by stepping one day at a
                                  // time. Inside a month the day is increased; on a month's last
                                  // day the step moves to the 1st of the next month, so d=31 gives
                                  // 1 February. Since d never exceeds 364, the month never passes
                                  // 12.
                                  const Date date = [d] {
                                      Date x{1, 1, 2027};
                                      for (int i = 0; i < d; ++i)
                                          x = x.day < daysInMonth(x.month, x.year)
                                                  ? Date{x.day + 1, x.month, x.year}
                                                  : Date{1, x.month + 1, x.year};
                                      return x;
                                  }();
                                  // The year, month and day come from the stepped date, and the
                                  // time is always 00 followed by the minute m.
                                  std::snprintf(l, sizeof l, "%04d-%02d-%02d 00:%02d x\n",
                                                date.year, date.month, date.day, m);
                                  s += l;
                              }
                          return s;
                      }()},
        // What other programs write that libical cannot read, or reads otherwise than they
        // mean: each property is passed by, or read as meant, and the event is kept.
        ExpansionCase{"UnreadablePropertiesArePassedBy",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nEVENT-ID:89058\nSUBCALENDAR-ID:9f3e\n"
                      "DTSTAMP;VALUE=DATE:20270101\na stray line\nDTSTART:20270301T080000\n"
                      "RRULE:\nEXDATE:\nSUMMARY:Kept\nEND:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 08:00 Kept\n"},
        ExpansionCase{"RuleThatCannotBeReadListsTheStartOnce",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270301T080000\nRRULE:FREQ=SOMETIMES\n"
                      "SUMMARY:Once\nEND:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 08:00 Once\n"},
        ExpansionCase{"EscapedSeparatorsInTheRule",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270301T080000\n"
                      "RRULE:FREQ=WEEKLY\\;BYDAY=MO\\,WE\\;COUNT=3\nSUMMARY:Gym\nEND:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 08:00 Gym\n2027-03-03 08:00 Gym\n2027-03-08 08:00 Gym\n"},
        ExpansionCase{"TheSameRuleTwiceIsOneRule",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270301T080000\nRRULE:FREQ=WEEKLY;COUNT=2\n"
                      "RRULE:FREQ=WEEKLY;COUNT=2\nSUMMARY:Gym\nEND:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 08:00 Gym\n2027-03-08 08:00 Gym\n"},
        ExpansionCase{"RuleEndingBeforeItsStartListsTheStartOnce",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20271004\n"
                      "RRULE:FREQ=WEEKLY;UNTIL=20271001;BYDAY=MO\nSUMMARY:Once\nEND:VEVENT",
                      {1, 10, 2027},
                      {31, 10, 2027},
                      "2027-10-04 --:-- Once\n"},
        // The rule's calendar scale is text held by the property it was read from.
        ExpansionCase{"RuleWithACalendarScale",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270301T080000\n"
                      "RRULE:RSCALE=GREGORIAN;FREQ=WEEKLY;COUNT=2\nSUMMARY:Gym\nEND:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 08:00 Gym\n2027-03-08 08:00 Gym\n"},
        ExpansionCase{"TwoRulesListTheDatesOfEach",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270301T080000\n"
                      "RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=2\nRRULE:FREQ=WEEKLY;BYDAY=WE;COUNT=2\n"
                      "SUMMARY:Gym\nEND:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 08:00 Gym\n2027-03-03 08:00 Gym\n2027-03-08 08:00 Gym\n"
                      "2027-03-10 08:00 Gym\n"},
        ExpansionCase{"TextThatIsNotUtf8IsWindows1252",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270301\n"
                      "SUMMARY:Caf\xE9 \x80\nEND:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 --:-- Caf\xC3\xA9 \xE2\x82\xAC\n"},
        // An extra date and a changed date written in another zone than the start: read in
        // their own (New York's noon is Berlin's six o'clock; London's five is Berlin's six).
        ExpansionCase{"ExtraAndChangedDatesInTheirOwnZone",
                      "Europe/Berlin",
                      "BEGIN:VEVENT\nUID:s\nDTSTART;TZID=Europe/Berlin:20270301T180000\n"
                      "RRULE:FREQ=WEEKLY;COUNT=3\n"
                      "RDATE;TZID=America/New_York:20270304T120000\nSUMMARY:Choir\nEND:VEVENT\n"
                      "BEGIN:VEVENT\nUID:s\nRECURRENCE-ID;TZID=Europe/London:20270308T170000\n"
                      "DTSTART;TZID=Europe/Berlin:20270309T190000\nSUMMARY:Choir, moved\n"
                      "END:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 18:00 Choir\n2027-03-04 18:00 Choir\n"
                      "2027-03-09 19:00 Choir, moved\n2027-03-15 18:00 Choir\n"},
        // Exchange skips a day of an all-day series with its midnight in the organiser's zone.
        ExpansionCase{"AllDaySeriesSkipsADayGivenAsATime",
                      "America/New_York",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270324\nRRULE:FREQ=DAILY;COUNT=4\n"
                      "EXDATE;TZID=W. Europe Standard Time:20270326T000000\nSUMMARY:Fair\n"
                      "END:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-24 --:-- Fair\n2027-03-25 --:-- Fair\n2027-03-27 --:-- Fair\n"},
        ExpansionCase{"NeverListedBeforeItsStart",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;VALUE=DATE:20270615\n"
                      "RRULE:FREQ=YEARLY;BYMONTH=1,6\nSUMMARY:Dues\nEND:VEVENT",
                      {1, 1, 2027},
                      {31, 12, 2028},
                      "2027-06-15 --:-- Dues\n2028-01-15 --:-- Dues\n2028-06-15 --:-- Dues\n"},
        // Outlook names zones by their Windows names, often without a VTIMEZONE.
        ExpansionCase{"WindowsZoneName",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART;TZID=W. Europe Standard Time:20270326T090000\n"
                      "RRULE:FREQ=DAILY;COUNT=3\nSUMMARY:Call\nEND:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-26 08:00 Call\n2027-03-27 08:00 Call\n2027-03-28 07:00 Call\n"},
        // A zone defined from a later year than the event: its first offset (+05:00) holds
        // before that too, as other readers take it, not the one it says came before it.
        ExpansionCase{"ZoneDefinedFromALaterYearAppliesItsEarliestOffset",
                      "UTC",
                      "BEGIN:VTIMEZONE\nTZID:Customized Time Zone\nBEGIN:STANDARD\n"
                      "DTSTART:20300101T000000\nTZOFFSETFROM:+0300\nTZOFFSETTO:+0500\n"
                      "END:STANDARD\nEND:VTIMEZONE\nBEGIN:VEVENT\nUID:a\n"
                      "DTSTART;TZID=Customized Time Zone:20270301T080000\n"
                      "RRULE:FREQ=WEEKLY;COUNT=2\nSUMMARY:Call\nEND:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 03:00 Call\n2027-03-08 03:00 Call\n"},
        // A rule of minutes that no day allows is not searched minute by minute for years.
        ExpansionCase{"SubDailyRuleThatNeverMatchesIsListedOnceWithANote",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270301T080000\n"
                      "RRULE:FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30\nSUMMARY:x\nEND:VEVENT\n"
                      "BEGIN:VEVENT\nUID:b\nDTSTART:20270302T080000\n"
                      "RRULE:FREQ=HOURLY;BYMONTHDAY=31;BYMONTH=4,6,9,11\nSUMMARY:y\nEND:VEVENT\n"
                      "BEGIN:VEVENT\nUID:c\nDTSTART:20270303T080000\n"
                      "RRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30;COUNT=3\nSUMMARY:z\n"
                      "END:VEVENT",
                      {1, 3, 2027},
                      {31, 3, 2027},
                      "2027-03-01 08:00 x (listed once: its repetition rule finds no dates in "
                      "reach)\n2027-03-02 08:00 y (listed once: its repetition rule finds no "
                      "dates in reach)\n2027-03-03 08:00 z (listed once: its repetition rule "
                      "finds no dates in reach)\n"},
        // Days no part allows are passed by whole, not second by second.
        ExpansionCase{"SparseSubDailyRuleIsWalkedDayByDay",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270301T000000\n"
                      "RRULE:FREQ=SECONDLY;BYMONTH=2;BYDAY=MO;BYHOUR=9;BYMINUTE=0;BYSECOND=0,30\n"
                      "SUMMARY:s\nEND:VEVENT\nBEGIN:VEVENT\nUID:b\nDTSTART:20270101T083000\n"
                      "RRULE:FREQ=HOURLY;INTERVAL=5;BYMINUTE=0,45;COUNT=3\nSUMMARY:h\n"
                      "END:VEVENT",
                      {1, 1, 2027},
                      {7, 2, 2028},
                      "2027-01-01 08:45 h\n2027-01-01 13:00 h\n2027-01-01 13:45 h\n"
                      "2028-02-07 09:00 s\n2028-02-07 09:00 s\n"},
        // BYSETPOS picks among the instants of each hour or minute (as python-dateutil
        // lists them); a place no period holds finds nothing and is not searched for.
        ExpansionCase{"SubDailyRuleWithSetPositionsPicksFromEachPeriod",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270101T080000\n"
                      "RRULE:FREQ=HOURLY;BYMINUTE=0,20,40;BYSETPOS=-1;COUNT=3\nSUMMARY:h\n"
                      "END:VEVENT\nBEGIN:VEVENT\nUID:b\nDTSTART:20270101T080000\n"
                      "RRULE:FREQ=MINUTELY;INTERVAL=2;BYMONTHDAY=-1;BYHOUR=9;BYSETPOS=1;COUNT=2\n"
                      "SUMMARY:m\nEND:VEVENT\nBEGIN:VEVENT\nUID:c\nDTSTART:20270101T080000\n"
                      "RRULE:FREQ=MINUTELY;INTERVAL=2;BYMONTHDAY=-1;BYHOUR=9;BYSETPOS=30\n"
                      "SUMMARY:n\nEND:VEVENT",
                      {1, 1, 2027},
                      {31, 1, 2027},
                      "2027-01-01 08:00 n (listed once: its repetition rule finds no dates in "
                      "reach)\n2027-01-01 08:40 h\n2027-01-01 09:40 h\n2027-01-01 10:40 h\n"
                      "2027-01-31 09:00 m\n2027-01-31 09:02 m\n"},
        // A weekday's ordinal, which only a monthly or yearly rule may carry, is read as the
        // weekday alone (as python-dateutil reads it).
        ExpansionCase{"SubDailyRuleReadsAWeekdayOrdinalAsTheWeekday",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:20270101T080000\n"
                      "RRULE:FREQ=HOURLY;INTERVAL=5;BYDAY=-1FR;COUNT=4\nSUMMARY:h\nEND:VEVENT\n"
                      "BEGIN:VEVENT\nUID:b\nDTSTART:20270101T080000\n"
                      "RRULE:FREQ=MINUTELY;INTERVAL=3;BYDAY=-1FR;BYHOUR=9;BYMINUTE=0,3;COUNT=3\n"
                      "SUMMARY:m\nEND:VEVENT",
                      {1, 1, 2027},
                      {31, 1, 2027},
                      "2027-01-01 08:00 h\n2027-01-01 09:00 m\n2027-01-01 09:03 m\n"
                      "2027-01-01 13:00 h\n2027-01-01 18:00 h\n2027-01-01 23:00 h\n"
                      "2027-01-08 09:00 m\n"},
        ExpansionCase{"StartLongBeforeTheRange",
                      "UTC",
                      "BEGIN:VEVENT\nUID:a\nDTSTART:19900101T070000\nRRULE:FREQ=DAILY\n"
                      "SUMMARY:Tea\nEND:VEVENT",
                      {31, 12, 2030},
                      {1, 1, 2031},
                      "2030-12-31 07:00 Tea\n2031-01-01 07:00 Tea\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// A file that must be reported as bad. The name becomes the file's stem, and the bytes are written
// exactly as given.
struct BadCase {
    const char *name;
    std::string bytes;
};

// Puts six bad files into one events folder and checks the following: none of them lists an
// occurrence; each is reported once, with a one-line reason; every edit on them is refused; and
// their bytes stay as written.
TEST(EventFileBad, IsShownNowhereNamedInOneLineAndKept) {
    // TooLarge is built from kMaxFileBytes characters of description plus the calendar wrapping,
    // so its size is strictly over the cap.
    const BadCase cases[] = {
        {"NotICalendar", "hello\r\n"},
        {"NoEvent", calendar("BEGIN:VTODO\nUID:t\nSUMMARY:x\nEND:VTODO")},
        {"TwoSeriesUnderOneUid", calendar("BEGIN:VEVENT\nUID:a\nDTSTART:20270101T080000\n"
                                          "SUMMARY:x\nEND:VEVENT\nBEGIN:VEVENT\nUID:a\n"
                                          "DTSTART:20270102T080000\nSUMMARY:y\nEND:VEVENT")},
        {"StartCannotBeRead", calendar("BEGIN:VEVENT\nUID:a\nDTSTART;TZID=Europe/Berlin:tomorrow\n"
                                       "SUMMARY:x\nEND:VEVENT")},
        // Over the size cap: named as too large, never read into memory.
        {"TooLarge", calendar("BEGIN:VEVENT\nUID:a\nDTSTART:20270101T080000\nSUMMARY:x\n"
                              "DESCRIPTION:" +
                              std::string(kMaxFileBytes, 'x') + "\nEND:VEVENT")},
        {"NoStart", calendar("BEGIN:VEVENT\nUID:a\nSUMMARY:x\nEND:VEVENT")},
    };
    // The files go into an "events" subfolder, while EventsFolder is given the parent folder
    // below.
    TempFolder folder;
    fs::create_directories(folder.path() / "events");
    for (const BadCase &c : cases)
        test::writeBytes(folder.path() / "events" / (std::string(c.name) + ".ics"),
                         Bytes(c.bytes.begin(), c.bytes.end()));
    // The index reads through the EventsFolder and sees nothing until refresh is called.
    EventsFolder events(folder.str());
    EventIndex index(events);
    index.refresh();
    // A whole year is queried, so no bad file may add even one occurrence anywhere in it.
    EXPECT_TRUE(index.occurrences({1, 1, 2027}, {31, 12, 2027}).empty());
    // Each bad file yields exactly one BadFile, none is merged with another, and none is dropped.
    ASSERT_EQ(index.badFiles().size(), std::size(cases));
    // On the first refresh, every bad file counts as newly bad.
    EXPECT_EQ(index.newlyBad().size(), std::size(cases));
    for (const BadFile &bad : index.badFiles()) {
        SCOPED_TRACE(bad.fileName);
        // Only TooLarge.ics may carry the kTooLarge reason, and every other file must carry a
        // different one. The two booleans must match for each file.
        EXPECT_EQ(bad.fileName == "TooLarge.ics", bad.why == std::string(kTooLarge)) << bad.why;
        // The rendered report line has no newline, so each bad file takes exactly one line
        // wherever it is shown.
        EXPECT_EQ(badFileLine(bad).find('\n'), std::string::npos);
        EXPECT_FALSE(bad.why.empty());
        // Edits leave it alone.
        EXPECT_FALSE(events.deleteOneDate({bad.fileName, "20270101T080000"}));
        // Only a new text is given here. The time and rule are left empty.
        EXPECT_FALSE(events.changeSeries(bad.fileName, {std::string("y"), {}, {}}));
        EXPECT_FALSE(events.deleteSeries(bad.fileName));
    }
    // Told once: the next refresh finds nothing new.
    index.refresh();
    EXPECT_TRUE(index.newlyBad().empty());
    // The refreshes and the refused edits must leave every file byte for byte as written.
    for (const BadCase &c : cases)
        EXPECT_EQ(test::readBytes(folder.path() / "events" / (std::string(c.name) + ".ics")),
                  Bytes(c.bytes.begin(), c.bytes.end()));
}

// A plain UID of up to 200 characters is used as the file name with ".ics" appended. Any other UID
// becomes 32 lowercase hex characters plus ".ics".
TEST(EventsFileName, TheUidWhenPlainAHashOtherwise) {
    EXPECT_EQ(EventsFolder::fileNameFor("abc-1@example.org"), "abc-1@example.org.ics");
    // Exactly 200 characters is still kept as the name, while 201 (in the list below) is hashed,
    // so the limit lies between the two.
    EXPECT_EQ(EventsFolder::fileNameFor(std::string(200, 'a')), std::string(200, 'a') + ".ics");
    // The UIDs that must be hashed: an empty one, one with a leading dot, one climbing out of the
    // folder, one with a slash, one that is too long, one with non-ASCII bytes, and one with a
    // space.
    for (const std::string &uid :
         {std::string(), std::string(".hidden"), std::string("../../etc"), std::string("a/b"),
          std::string(201, 'a'), std::string("caf\xC3\xA9"), std::string("a b")}) {
        SCOPED_TRACE(uid);
        const std::string name = EventsFolder::fileNameFor(uid);
        // A hashed name is always 36 characters: 32 hex digits and the four of ".ics".
        EXPECT_EQ(name.size(), 32u + 4u);
        // The first character that is not lowercase hex must be the dot at index 32. This means no
        // uppercase hex, and nothing else, appears in the hash.
        EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), 32u);
        EXPECT_TRUE(name.ends_with(".ics"));
    }
    // Different UIDs must not collapse into one file, even when both are hashed.
    EXPECT_NE(EventsFolder::fileNameFor("a/b"), EventsFolder::fileNameFor("a/c"));
}

// A series from elsewhere: its description, alarm and attendee survive every edit, and undo
// gives back the bytes.
const char *kFromElsewhere =
    "BEGIN:VEVENT\nUID:gym@example.org\nDTSTAMP:20260101T000000Z\n"
    "DTSTART;TZID=Europe/Berlin:20270301T180000\nDTEND;TZID=Europe/Berlin:20270301T190000\n"
    "RRULE:FREQ=WEEKLY;BYDAY=MO\nSUMMARY:Gym\nDESCRIPTION:Bring a towel\\, and water\n"
    "ATTENDEE;CN=Sam:mailto:sam@example.org\nX-ODD-PROPERTY;X-P=1:kept as it is\n"
    "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Gym\nTRIGGER:-PT15M\nEND:VALARM\nEND:VEVENT";

// Fixture holding one series that carries a description, an alarm, an attendee and an unknown
// property. The members are built in declaration order: the zone first, then the folder, whose
// path the EventsFolder needs, and then the index over that EventsFolder.
class EventsEdit : public ::testing::Test {
protected:
    // Runs after the members are built, so the file appears only after the EventsFolder exists.
    // The index sees it at the first march() call. original keeps the exact bytes so that undo can
    // be checked against them.
    void SetUp() override {
        fs::create_directories(folder.path() / "events");
        original = calendar(kFromElsewhere);
        test::writeBytes(file(), Bytes(original.begin(), original.end()));
    }
    // The file name is the plain UID with ".ics", as fileNameFor gives for such a UID.
    fs::path file() const { return folder.path() / "events" / "gym@example.org.ics"; }
    std::string bytes() const {
        const Bytes b = test::readBytes(file());
        return std::string(b.begin(), b.end());
    }
    // Refreshes before each query, so edits made through events since the last call are seen. The
    // range covers all of March 2027, inclusive.
    std::vector<Occurrence> march() {
        index.refresh();
        return index.occurrences({1, 3, 2027}, {31, 3, 2027});
    }

    // Berlin is the local zone for every edit test, so times written in Berlin show as written.
    test::ScopedTimeZone zone{"Europe/Berlin"};
    TempFolder folder;
    std::string original;
    // Depends on folder being declared above it, because members are built in declaration order.
    EventsFolder events{folder.str()};
    EventIndex index{events};
};

// Changes one date, deletes another, then undoes both in reverse order and checks the file returns
// to its starting bytes at each step.
TEST_F(EventsEdit, OneDateChangedThenDeletedThenUndoneByteForByte) {
    // The weekly Monday series has five dates in March 2027: the 1st, 8th, 15th, 22nd and 29th.
    const std::vector<Occurrence> before = march();
    ASSERT_EQ(before.size(), 5u);
    // The alarm's trigger of fifteen minutes before the start is read as 15.
    EXPECT_EQ(before[0].alarmMinutesBefore, 15);
    // The occurrence is marked as repeating because its event has a repetition rule.
    EXPECT_TRUE(before[0].repeats);

    // Moves the second date, the 8th, to 07:00 on the 10th with a new text. A true result carries
    // the undo record used below.
    const auto changed =
        events.changeOneDate(before[1].ref, {{10, 3, 2027}, TimeOfDay{7, 0}, "Gym early"});
    ASSERT_TRUE(changed);
    std::vector<Occurrence> after = march();
    // The 8th disappears and the 10th takes its place, while the other four Mondays are unchanged.
    EXPECT_EQ(shown(after), "2027-03-01 18:00 Gym\n2027-03-10 07:00 Gym early\n"
                            "2027-03-15 18:00 Gym\n2027-03-22 18:00 Gym\n2027-03-29 18:00 Gym\n");
    // The series' other properties went along to the changed date.
    EXPECT_EQ(after[1].alarmMinutesBefore, 15);
    // The description keeps its escaped comma exactly as it was written.
    EXPECT_NE(bytes().find("DESCRIPTION:Bring a towel\\, and water\r\n"), std::string::npos);

    // A snapshot after the change, so undoing only the deletion can be compared against it.
    const std::string withOverride = bytes();
    // after[2] is the 15th, counted in the sorted list that already includes the moved date.
    const auto deleted = events.deleteOneDate(after[2].ref);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(march().size(), 4u);
    // The unchanged lines of the file are all still there, in order.
    EXPECT_NE(bytes().find("X-ODD-PROPERTY;X-P=1:kept as it is\r\n"), std::string::npos);

    // The undo records are applied newest first. Undoing the deletion gives back the bytes that
    // held the change, and undoing the change then gives back the original. Applying them in the
    // other order is not what this checks.
    events.restore(*deleted);
    EXPECT_EQ(bytes(), withOverride);
    events.restore(*changed);
    EXPECT_EQ(bytes(), original);
    EXPECT_EQ(march().size(), 5u);
}

// Changes the text, time and rule of the whole series, checks that a bad end is refused, then
// deletes the series and undoes both steps.
TEST_F(EventsEdit, TheSeriesChangedAndDeletedThenUndone) {
    Repetition everyTwoWeeks;
    everyTwoWeeks.frequency = Frequency::weekly;
    everyTwoWeeks.interval = 2;
    // A weekday pick is {weekday, ordinal}, with 1 for Monday through 7 for Sunday. An ordinal of
    // 0 means every such weekday, and a negative ordinal counts from the month's end.
    everyTwoWeeks.weekdays = {{1, 0}};
    // The three fields are the new text, the new time and the new rule. An empty field leaves that
    // part as it was.
    const auto changed = events.changeSeries(
        "gym@example.org.ics", {std::string("Gym; swim"), TimeOfDay{17, 0}, everyTwoWeeks});
    ASSERT_TRUE(changed);
    // Every second Monday from the 1st gives the 1st, 15th and 29th, at the new 17:00.
    EXPECT_EQ(shown(march()), "2027-03-01 17:00 Gym; swim\n2027-03-15 17:00 Gym; swim\n"
                              "2027-03-29 17:00 Gym; swim\n");
    // The alarm block survives the change unchanged.
    EXPECT_NE(bytes().find("BEGIN:VALARM\r\nACTION:DISPLAY\r\n"), std::string::npos);
    // The end line keeps the 18:00 it was written with, while the start moves to 17:00.
    EXPECT_NE(bytes().find("DTEND;TZID=Europe/Berlin:20270301T180000\r\n"), std::string::npos);
    // series returns null for a file it does not know, so the pointer is checked before use.
    ASSERT_NE(index.series("gym@example.org.ics"), nullptr);
    EXPECT_EQ(ruleInWords(*index.series("gym@example.org.ics")->rule), "Every 2 weeks on Monday");

    // An end before the series' first date is refused, and nothing is written.
    const std::string changedBytes = bytes();
    // An end of 28 February falls before the series' first date of 1 March. It must throw and
    // leave the file exactly as the previous change wrote it.
    Repetition endsBefore = everyTwoWeeks;
    endsBefore.until = Date{28, 2, 2027};
    EXPECT_THROW(events.changeSeries("gym@example.org.ics", {{}, {}, endsBefore}),
                 std::invalid_argument);
    EXPECT_EQ(bytes(), changedBytes);

    // Deleting the series removes every March date. Undoing the deletion, then the change,
    // restores the original bytes.
    const auto gone = events.deleteSeries("gym@example.org.ics");
    ASSERT_TRUE(gone);
    EXPECT_TRUE(march().empty());
    events.restore(*gone);
    events.restore(*changed);
    EXPECT_EQ(bytes(), original);
}

// A series kept in another zone: the new local time is written in that zone, and the
// skipped date moves with the start, so it stays skipped.
TEST(EventsEditZone, NewTimeOfASeriesFromAnotherZoneKeepsItsSkippedDate) {
    // The series is kept in New York time while the local zone is Berlin. On 1 March New York's
    // noon is Berlin's 18:00, so the new local 19:00 is written as 13:00 New York time.
    test::ScopedTimeZone zone("Europe/Berlin");
    TempFolder folder;
    fs::create_directories(folder.path() / "events");
    const std::string ics =
        calendar("BEGIN:VEVENT\nUID:ny\nDTSTART;TZID=America/New_York:20270301T120000\n"
                 "RRULE:FREQ=WEEKLY;COUNT=3\nEXDATE;TZID=America/New_York:20270308T120000\n"
                 "SUMMARY:Call\nEND:VEVENT");
    test::writeBytes(folder.path() / "events" / "ny.ics", Bytes(ics.begin(), ics.end()));
    EventsFolder events(folder.str());
    // Only the time is given, so the text and rule stay. The index is built after the edit, so it
    // reads the file as rewritten.
    ASSERT_TRUE(events.changeSeries("ny.ics", {{}, TimeOfDay{19, 0}, {}}));
    EventIndex index(events);
    index.refresh();
    // With COUNT=3 the series falls on the 1st, 8th and 15th. The 8th stays skipped and the 15th
    // lies outside the range, leaving only the 1st at 19:00.
    EXPECT_EQ(shown(index.occurrences({1, 3, 2027}, {12, 3, 2027})), "2027-03-01 19:00 Call\n");
    const Bytes b = test::readBytes(folder.path() / "events" / "ny.ics");
    // The start is rewritten in the series' own zone and keeps its zone ID, rather than being
    // converted to Berlin's.
    EXPECT_NE(std::string(b.begin(), b.end()).find("DTSTART;TZID=America/New_York:20270301T130000"),
              std::string::npos);
}

// Removes every file, including one that cannot be read, into a single undo record. Restoring that
// record brings both files back byte for byte.
TEST_F(EventsEdit, DeleteEverythingEmptiesTheFolderAndUndoBringsItBack) {
    const std::string bad = "not a calendar";
    test::writeBytes(folder.path() / "events" / "bad.ics", Bytes(bad.begin(), bad.end()));
    EventsUndo undo;
    // removeAll fills the given undo record instead of returning one.
    events.removeAll(undo);
    EXPECT_TRUE(fs::is_empty(folder.path() / "events"));
    events.restore(undo);
    EXPECT_EQ(bytes(), original);
    EXPECT_EQ(test::readBytes(folder.path() / "events" / "bad.ics"), Bytes(bad.begin(), bad.end()));
}

TEST_F(EventsEdit, AddedSeriesIsUtf8CrlfAndReadBack) {
    // The fields are the first date, the time, the text and the rule. The text is multi-byte
    // UTF-8, so reading it back checks that the encoding round-trips.
    NewSeries series{
        {2, 3, 2027}, TimeOfDay{9, 30}, "\xD0\x99\xD0\xBE\xD0\xB3\xD0\xB0 \xE2\x9C\x93", {}};
    series.rule.frequency = Frequency::weekly;
    series.rule.weekdays = {{2, 0}, {4, 0}};
    series.rule.until = Date{30, 6, 2027};
    // Added gives the file name chosen for the new series and the undo record that removes it.
    const EventsFolder::Added added = events.addSeries(series);
    const Bytes b = test::readBytes(folder.path() / "events" / added.fileName);
    const std::string text(b.begin(), b.end());
    // The first newline must directly follow a carriage return. The loop then checks that every
    // later newline is preceded by one too.
    EXPECT_EQ(text.find("\n"), text.find("\r\n") + 1);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        EXPECT_EQ(text[at - 1], '\r');
    index.refresh();
    const SeriesInfo *info = index.series(added.fileName);
    ASSERT_NE(info, nullptr);
    // The text read back must equal the bytes that were given.
    EXPECT_EQ(info->text, series.text);
    EXPECT_EQ(ruleInWords(*info->rule), "Every week on Tuesday and Thursday, until 30/6/2027");
    // 2 March 2027 is a Tuesday and the 4th a Thursday, so the three days hold exactly two dates.
    EXPECT_EQ(index.occurrences({2, 3, 2027}, {4, 3, 2027}).size(), 2u);
    // Undoing an added series deletes its file.
    events.restore(added.undo);
    EXPECT_FALSE(fs::exists(folder.path() / "events" / added.fileName));

    // A rule given both an end date and a count is refused with invalid_argument.
    series.rule.count = 3;
    EXPECT_THROW(events.addSeries(series), std::invalid_argument);
}

} // namespace
} // namespace fb::events

namespace fb::events {
namespace {

TEST(RuleInWords, SaysEachRuleShape) {
    // Builds a Repetition from its frequency, interval, weekday picks, month days and months,
    // leaving the end and count unset.
    const auto rule = [](Frequency f, int interval, std::vector<WeekdayPick> days,
                         std::vector<int> monthDays = {}, std::vector<int> months = {}) {
        Repetition r;
        r.frequency = f;
        r.interval = interval;
        r.weekdays = std::move(days);
        r.monthDays = std::move(monthDays);
        r.months = std::move(months);
        return r;
    };
    Repetition until = rule(Frequency::weekly, 1, {{2, 0}, {4, 0}});
    until.until = Date{30, 6, 2027};
    Repetition count = rule(Frequency::daily, 3, {});
    count.count = 8;
    // Every weekday of the month, with set position -1 keeping only the last of them: the month's
    // last workday.
    Repetition lastWorkday = rule(Frequency::monthly, 1, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    lastWorkday.setPositions = {-1};
    // Each case gives a rule, an optional first date and the exact words expected.
    const struct {
        const char *name;
        Repetition rule;
        std::optional<Date> first;
        const char *words;
    } cases[] = {
        {"WeeklyUntil", until, {}, "Every week on Tuesday and Thursday, until 30/6/2027"},
        {"EveryThirdDayEightTimes", count, {}, "Every 3 days, 8 times"},
        {"LastFridayEveryTwoMonths",
         rule(Frequency::monthly, 2, {{5, -1}}),
         {},
         "Every 2 months on the last Friday"},
        {"SecondSundayOfMay",
         rule(Frequency::yearly, 1, {{7, 2}}, {}, {5}),
         {},
         "Every year on the second Sunday in May"},
        {"TwoDaysOfTheMonth",
         rule(Frequency::monthly, 1, {}, {1, 15}),
         {},
         "Every month on day 1 and 15"},
        {"LastDayOfTheMonth",
         rule(Frequency::monthly, 1, {}, {-1}),
         {},
         "Every month on the last day"},
        {"LastWorkday",
         lastWorkday,
         {},
         "Every month on Monday, Tuesday, Wednesday, Thursday and Friday, only the last of "
         "these"},
        {"PlainWeeklyTakesTheFirstDate", rule(Frequency::weekly, 1, {}), Date{14, 9, 2027},
         "Every week on Tuesday"},
        {"PlainYearlyTakesTheFirstDate", rule(Frequency::yearly, 1, {}), Date{14, 9, 2027},
         "Every year on 14/9"},
    };
    // SCOPED_TRACE names the failing case, since all cases share one test.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ruleInWords(c.rule, c.first), c.words);
    }
    // Every word goes through the translation the window gives.
    const Translate shout = [](const char *english) {
        std::string upper(english);
        for (char &ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return upper;
    };
    EXPECT_EQ(ruleInWords(until, {}, shout), "EVERY WEEK ON TUESDAY AND THURSDAY, UNTIL 30/6/2027");
}

} // namespace
} // namespace fb::events

namespace fb::events {
namespace {

// firstDates lists the first dates a new series would produce, without writing a file.
TEST(FirstDates, PreviewsWithoutStoring) {
    NewSeries series{{31, 1, 2027}, TimeOfDay{20, 0}, "Month end", {}};
    series.rule.frequency = Frequency::monthly;
    series.rule.monthDays = {-1};
    // A last-day-of-the-month rule starting 31 January gives the 31st, the 28th of February and
    // the 31st of March.
    EXPECT_EQ(firstDates(series, 3),
              (std::vector<Date>{{31, 1, 2027}, {28, 2, 2027}, {31, 3, 2027}}));
    series.rule.count = 2;
    // A count of 2 stops the list at two dates even though three were asked for.
    EXPECT_EQ(firstDates(series, 3), (std::vector<Date>{{31, 1, 2027}, {28, 2, 2027}}));
    // Every four years on 29 February: the next falls in a later window.
    NewSeries leap{{29, 2, 2028}, {}, "Leap", {}};
    leap.rule.frequency = Frequency::yearly;
    leap.rule.interval = 4;
    // Every four years from 29 February 2028, the next date is 29 February 2032. The search must
    // reach that far to find the second date.
    EXPECT_EQ(firstDates(leap, 2), (std::vector<Date>{{29, 2, 2028}, {29, 2, 2032}}));
    // An interval of zero cannot advance, so firstDates refuses it with invalid_argument.
    leap.rule.interval = 0;
    EXPECT_THROW(firstDates(leap, 2), std::invalid_argument);
}

} // namespace
} // namespace fb::events

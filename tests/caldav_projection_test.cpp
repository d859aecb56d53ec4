// Server events as records and back: the import's reasons, a new event as the export writes
// it, and patching that keeps what the record cannot hold.
#include "scoped_time_zone.h"
#include "test_support.h"

#include "caldav/projection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb::test {
namespace {

using caldav::patchEvent;
using caldav::projectEvent;
using caldav::Slot;

// Checks the mapping between iCalendar bodies and reminder records. It covers the records
// projectEvent builds and the reasons it gives for leaving events out, the body newEventBody
// builds for an upload, how patchEvent rewrites a server event from a record change, and what
// sameContent counts as equal. calendar wraps content lines in a VCALENDAR with CRLF endings.
// linesOf, has and hasPropertyNamed inspect results by unfolded content lines, so line folding
// cannot change an assertion. Each patched body is projected again to check it says what the
// record says.
std::string calendar(const std::vector<std::string> &lines) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n";
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text + "END:VCALENDAR\r\n";
}

// The event's content lines, unfolded, without the calendar's own.
std::vector<std::string> linesOf(const std::string &body) {
    std::vector<std::string> lines;
    std::string unfolded;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // A CRLF followed by a space is a folded continuation. Skipping two characters here and
        // one more with the loop's ++i drops all three, so the pieces join.
        if (body.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        unfolded += body[i];
    }
    std::size_t at = 0;
    while (at < unfolded.size()) {
        const std::size_t end = unfolded.find("\r\n", at);
        lines.push_back(unfolded.substr(at, end - at));
        // With a trailing CRLF, at lands on the end and no empty last line is added. Without one,
        // end is npos and substr takes the rest.
        at = end == std::string::npos ? unfolded.size() : end + 2;
    }
    return lines;
}

bool has(const std::string &body, const std::string &line) {
    const auto lines = linesOf(body);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool hasPropertyNamed(const std::string &body, const std::string &name) {
    for (const std::string &line : linesOf(body))
        if (line.starts_with(name + ":") || line.starts_with(name + ";"))
            return true;
    return false;
}

// The UID holds a bare semicolon. Projection reads it as x;1@phone, and a patched body must write
// it escaped. The one-hour span and the alarm are what patching must keep.
const std::vector<std::string> kBerlinEvent = {
    "BEGIN:VEVENT",
    "UID:x;1@phone",
    "DTSTAMP:20261213T000000Z",
    "DTSTART;TZID=Europe/Berlin:20261214T093000",
    "DTEND;TZID=Europe/Berlin:20261214T103000",
    "SUMMARY:Dentist",
    "DESCRIPTION:Bring the card",
    "BEGIN:VALARM",
    "ACTION:DISPLAY",
    "TRIGGER:-PT15M",
    "DESCRIPTION:Dentist",
    "END:VALARM",
    "END:VEVENT",
};

class ProjectionTest : public ::testing::Test {
protected:
    // Berlin is six hours ahead of this machine's clock.
    ScopedTimeZone zone{"America/New_York"};
};

TEST_F(ProjectionTest, AnEventBecomesTheRecordTheImportWouldStore) {
    const auto e = projectEvent({"/c/x.ics", "\"1\"", calendar(kBerlinEvent)});
    // storable() is false for a left-out event, and reason then says why.
    ASSERT_TRUE(e.storable()) << e.reason;
    EXPECT_EQ(e.uid, "x;1@phone");
    EXPECT_EQ(e.summary, "Dentist");
    EXPECT_EQ(*e.date, (Date{14, 12, 2026}));
    // 09:30 in Berlin is 03:30 in New York on 14 December, so the record's time is the machine's
    // local one.
    EXPECT_EQ(trimSpaces(e.record.time), "03:30");
    EXPECT_EQ(trimSpaces(e.record.text), "Dentist");
}

TEST_F(ProjectionTest, WhatTheStoreCannotHoldIsLeftOutWithTheImportsReason) {
    const struct {
        std::string body;
        std::string reason;
    } rows[] = {
        {calendar({"BEGIN:VEVENT", "UID:g", "DTSTART:20261216T180000", "RRULE:FREQ=WEEKLY",
                   "SUMMARY:Gym", "END:VEVENT"}),
         "it repeats weekly"},
        {calendar({"BEGIN:VEVENT", "UID:c", "DTSTART:20261216T180000", "RRULE:FREQ=YEARLY;COUNT=3",
                   "SUMMARY:Gym", "END:VEVENT"}),
         "it repeats a given number of times"},
        {calendar({"BEGIN:VTODO", "UID:t", "SUMMARY:Milk", "END:VTODO"}),
         "it is a to-do, not an event"},
        {calendar({"BEGIN:VEVENT", "UID:a", "DTSTART:20261216", "SUMMARY:A", "END:VEVENT",
                   "BEGIN:VEVENT", "UID:b", "DTSTART:20261217", "SUMMARY:B", "END:VEVENT"}),
         "it holds more than one event"},
        {"hello", "it is not an iCalendar event"},
        {calendar({}), "it holds no event"},
    };
    // Each body must be left out with exactly the import's reason, so a change to any reason's
    // wording shows up here.
    for (const auto &row : rows) {
        const auto e = projectEvent({"/c/x.ics", "\"1\"", row.body});
        EXPECT_FALSE(e.storable()) << row.reason;
        EXPECT_EQ(e.reason, row.reason);
    }
}

TEST_F(ProjectionTest, ANewEventIsTheExportsWithTheGivenUid) {
    const Bytes record = encodeReminder(yearlyReminder("Anna's birthday", 1990, "08:00"));
    // A yearly record from 1990 at 08:00 on slot 5/1 must become a floating start of
    // 19900501T080000 with a yearly rule and an alarm.
    const auto body = caldav::newEventBody(Slot{5, 1, 1}, record, "u-1@furrowbook", 0);
    ASSERT_TRUE(body);
    EXPECT_TRUE(has(*body, "UID:u-1@furrowbook"));
    EXPECT_TRUE(has(*body, "DTSTART:19900501T080000"));
    EXPECT_TRUE(has(*body, "RRULE:FREQ=YEARLY"));
    EXPECT_TRUE(has(*body, "BEGIN:VALARM"));
    const auto back = projectEvent({"/c/u.ics", "\"1\"", *body});
    ASSERT_TRUE(back.storable());
    // Round trip: projecting the new body and taking bytes for the slot gives back the exact
    // record.
    EXPECT_EQ(caldav::bytesForSlot(record, back), record);
    // A blanked record yields no event body.
    EXPECT_FALSE(caldav::newEventBody(Slot{5, 1, 1}, caldav::blankedBytes(record), "u", 0));
}

// Patching: what the record says goes in, everything else of the server's event stays.
struct PatchRow {
    const char *name;
    std::vector<std::string> event;
    ReminderRecord before;
    ReminderRecord now;
    std::vector<std::string> present;
    std::vector<std::string> absent; // property names
};

class PatchTest : public ::testing::TestWithParam<PatchRow> {
protected:
    ScopedTimeZone zone{"America/New_York"};
};

TEST_P(PatchTest, RewritesOnlySummaryStartAndRule) {
    const PatchRow &row = GetParam();
    // The record before and the record now are both passed, so the patch can compare the two and
    // write only what changed.
    const auto body = patchEvent(calendar(row.event), Slot{12, 14, 1}, encodeReminder(row.before),
                                 encodeReminder(row.now), 0);
    ASSERT_TRUE(body);
    for (const std::string &line : row.present)
        EXPECT_TRUE(has(*body, line)) << line << "\n" << *body;
    for (const std::string &name : row.absent)
        EXPECT_FALSE(hasPropertyNamed(*body, name)) << name << "\n" << *body;
    // What the patched event says is what the record says.
    const auto back = projectEvent({"/c/x.ics", "\"2\"", *body});
    ASSERT_TRUE(back.storable()) << back.reason;
    EXPECT_EQ(trimSpaces(back.record.text), trimSpaces(row.now.text));
    EXPECT_EQ(trimSpaces(back.record.time), trimSpaces(row.now.time));
    // Only text, time and the yearly flag are compared, because the record holds no more than
    // these of the event.
    EXPECT_EQ(back.record.isYearly(), row.now.isYearly());
}

// Worked times: 03:30 in New York is 09:30 in Berlin. Moving to 04:45 writes 10:45 Berlin, and the
// end keeps its hour, giving 11:45. A UTC start of 08:30Z is 03:30 local, and 05:00 local writes
// 10:00Z. A floating start takes the local time as written.
INSTANTIATE_TEST_SUITE_P(
    Rows, PatchTest,
    ::testing::Values(
        PatchRow{"TextOnlyKeepsStartZoneEndDescriptionAlarm",
                 kBerlinEvent,
                 oneDayReminder("Dentist", 2026, "03:30"),
                 oneDayReminder("Dentist, bring card", 2026, "03:30"),
                 {"SUMMARY:Dentist\\, bring card", "DTSTART;TZID=Europe/Berlin:20261214T093000",
                  "DTEND;TZID=Europe/Berlin:20261214T103000", "DESCRIPTION:Bring the card",
                  "TRIGGER:-PT15M", "UID:x\\;1@phone"},
                 {"RRULE"}},
        PatchRow{"AMovedTimeIsWrittenInTheEventsZoneAndTheEndFollows",
                 kBerlinEvent,
                 oneDayReminder("Dentist", 2026, "03:30"),
                 oneDayReminder("Dentist", 2026, "04:45"),
                 {"DTSTART;TZID=Europe/Berlin:20261214T104500",
                  "DTEND;TZID=Europe/Berlin:20261214T114500", "DESCRIPTION:Bring the card",
                  "BEGIN:VALARM"},
                 {}},
        PatchRow{
            "AMovedUtcStartStaysUtc",
            {"BEGIN:VEVENT", "UID:u", "DTSTART:20261214T083000Z", "SUMMARY:Call", "END:VEVENT"},
            oneDayReminder("Call", 2026, "03:30"),
            oneDayReminder("Call", 2026, "05:00"),
            {"DTSTART:20261214T100000Z"},
            {}},
        PatchRow{
            "AMovedFloatingStartStaysFloating",
            {"BEGIN:VEVENT", "UID:f", "DTSTART:20261214T093000", "SUMMARY:Lunch", "END:VEVENT"},
            oneDayReminder("Lunch", 2026, "09:30"),
            oneDayReminder("Lunch", 2027, "12:00"),
            {"DTSTART:20271214T120000"},
            {}},
        PatchRow{"MadeYearlyGainsTheRule",
                 {"BEGIN:VEVENT", "UID:y", "DTSTART;VALUE=DATE:20261214", "SUMMARY:Anniversary",
                  "END:VEVENT"},
                 oneDayReminder("Anniversary", 2026),
                 yearlyReminder("Anniversary", 2026),
                 {"RRULE:FREQ=YEARLY", "DTSTART;VALUE=DATE:20261214"},
                 {}},
        PatchRow{"NoLongerYearlyLosesTheRule",
                 {"BEGIN:VEVENT", "UID:y", "DTSTART;VALUE=DATE:20261214", "RRULE:FREQ=YEARLY",
                  "SUMMARY:Anniversary", "END:VEVENT"},
                 yearlyReminder("Anniversary", 2026),
                 oneDayReminder("Anniversary", 2026),
                 {"DTSTART;VALUE=DATE:20261214"},
                 {"RRULE"}},
        PatchRow{"AServersOwnYearlyRuleStays",
                 {"BEGIN:VEVENT", "UID:y", "DTSTART;VALUE=DATE:20261214",
                  "RRULE:FREQ=YEARLY;BYMONTH=12", "SUMMARY:Anniversary", "END:VEVENT"},
                 yearlyReminder("Anniversary", 2026),
                 yearlyReminder("Wedding anniversary", 2026),
                 {"RRULE:FREQ=YEARLY;BYMONTH=12", "SUMMARY:Wedding anniversary"},
                 {}},
        PatchRow{"ADayEventGivenATimeDropsItsDayEnd",
                 {"BEGIN:VEVENT", "UID:d", "DTSTART;VALUE=DATE:20261214",
                  "DTEND;VALUE=DATE:20261215", "SUMMARY:Fair", "END:VEVENT"},
                 oneDayReminder("Fair", 2026),
                 oneDayReminder("Fair", 2026, "10:00"),
                 {"DTSTART:20261214T100000"},
                 {"DTEND"}}),
    [](const auto &info) { return std::string(info.param.name); });

// What a server restamps on its copy leaves the content the same, in any case the names
// are written in; anything else the event says does not.
TEST(SameContent, PassesOverRestampedLinesInAnyCase) {
    // DTSTAMP, SEQUENCE and LAST-MODIFIED may differ or appear in any letter case and still count
    // as the same. DTSTAMPED is another property, so a name must match whole.
    const std::string ours = "BEGIN:VEVENT\r\nUID:u\r\nDTSTAMP:20260101T000000Z\r\n"
                             "SUMMARY:Fair\r\nEND:VEVENT\r\n";
    EXPECT_TRUE(caldav::sameContent(ours, "BEGIN:VEVENT\r\nUID:u\r\ndtstamp:20261214T101010Z\r\n"
                                          "Sequence:3\r\nLast-Modified:20261214T101010Z\r\n"
                                          "SUMMARY:Fair\r\nEND:VEVENT\r\n"));
    EXPECT_FALSE(caldav::sameContent(ours, "BEGIN:VEVENT\r\nUID:u\r\nDTSTAMP:20260101T000000Z\r\n"
                                           "SUMMARY:Fair\r\nDTSTAMPED:x\r\nEND:VEVENT\r\n"));
}

} // namespace
} // namespace fb::test

// Where each event of a calendar goes: a day file, the events folder, or left out with why.
#include "scoped_time_zone.h"

#include "ical/placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb::test {
namespace {

using ical::Placement;

// Reduces a Placement to one of three outcomes so that each case can state its expected outcome
// and EXPECT_EQ can compare the two directly.
enum class Where { DayFile, Whole, LeftOut };

// A Planned alternative means a day file and KeptWhole means the events folder. Anything else
// counts as left out, and the tests then read that alternative as a std::string holding the
// reason.
Where whereOf(const Placement &p) {
    if (std::holds_alternative<ical::Planned>(p))
        return Where::DayFile;
    return std::holds_alternative<ical::KeptWhole>(p) ? Where::Whole : Where::LeftOut;
}

// The groups of a calendar holding `body`, and where each goes.
std::vector<Placement> placementsOf(const std::string &body,
                                    ical::Beside beside = ical::Beside::serverCopy) {
    // Wraps the case's components in the calendar's opening lines and its END line, so each case
    // writes only its VEVENT, VTODO or VJOURNAL text. The body is placed with
    // ical::Beside::serverCopy unless the caller passes another value.
    const std::string text =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n" + body + "END:VCALENDAR\r\n";
    const ical::Component root(icalparser_parse_string(text.c_str()));
    std::vector<icalcomponent *> entries;
    // If collecting fails, EXPECT_TRUE records the failure but the function goes on, so the group
    // count checked by the caller shows what was still gathered.
    EXPECT_TRUE(ical::collectEntries(root.get(), entries));
    std::vector<Placement> placed;
    // The loop pushes exactly one placement per group from groupByUid, so the size of the result
    // counts groups. For example, two series under one UID must give 2.
    for (const ical::EventGroup &g : ical::groupByUid(entries))
        placed.push_back(ical::place(g, beside));
    return placed;
}

// Puts the UID and a fixed DTSTAMP ahead of the case's own lines. Those lines are appended as
// given, so each must end with its own CRLF.
std::string event(const std::string &uid, const std::string &lines) {
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20260101T000000Z\r\n" + lines +
           "END:VEVENT\r\n";
}

TEST(Placement, EachKindOfEventGoesWhereOneRecordHoldsItOrWhole) {
    const ScopedTimeZone zone("Europe/Berlin");
    // 161 is one past the length that the "160 characters" day-file case is named for, so these
    // two cases sit on either side of the limit.
    const std::string longText(161, 'a');
    struct Case {
        const char *name;
        std::string body;
        Where where;
        // Left empty by every case except the left-out ones, and only those have their reason
        // compared.
        std::string why = {};
    };
    const std::vector<Case> cases = {
        {"one day", event("a", "DTSTART;VALUE=DATE:20261214\r\nSUMMARY:Dentist\r\n"),
         Where::DayFile},
        {"timed in a zone",
         event("a", "DTSTART;TZID=Europe/Berlin:20261214T090500\r\nSUMMARY:Dentist\r\n"),
         Where::DayFile},
        {"plain yearly",
         event("a", "DTSTART;VALUE=DATE:20261214\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Ann\r\n"),
         Where::DayFile},
        {"all day, one day by its end",
         event("a", "DTSTART;VALUE=DATE:20261214\r\nDTEND;VALUE=DATE:20261215\r\nSUMMARY:Fair\r\n"),
         Where::DayFile},
        {"160 characters of Windows-1252",
         event("a",
               "DTSTART;VALUE=DATE:20261214\r\nSUMMARY:" + std::string(159, 'a') + "\xC3\xA9\r\n"),
         Where::DayFile},
        {"weekly",
         event("a", "DTSTART;VALUE=DATE:20261214\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:Gym\r\n"),
         Where::Whole},
        {"yearly until a date",
         event("a", "DTSTART;VALUE=DATE:20261214\r\nRRULE:FREQ=YEARLY;UNTIL=20301214\r\n"
                    "SUMMARY:Gym\r\n"),
         Where::Whole},
        {"excluded date",
         event("a", "DTSTART;VALUE=DATE:20261214\r\nRRULE:FREQ=YEARLY\r\n"
                    "EXDATE;VALUE=DATE:20271214\r\nSUMMARY:Gym\r\n"),
         Where::Whole},
        {"extra date",
         event("a", "DTSTART;VALUE=DATE:20261214\r\nRDATE;VALUE=DATE:20261224\r\nSUMMARY:Gym\r\n"),
         Where::Whole},
        {"Cyrillic", event("a", "DTSTART;VALUE=DATE:20261214\r\nSUMMARY:\xD0\x92\xD1\x81\r\n"),
         Where::Whole},
        {"161 characters",
         event("a", "DTSTART;VALUE=DATE:20261214\r\nSUMMARY:" + longText + "\r\n"), Where::Whole},
        {"two lines", event("a", "DTSTART;VALUE=DATE:20261214\r\nSUMMARY:One\\nTwo\r\n"),
         Where::Whole},
        {"all day over three days",
         event("a", "DTSTART;VALUE=DATE:20261214\r\nDTEND;VALUE=DATE:20261217\r\nSUMMARY:Fair\r\n"),
         Where::Whole},
        {"no summary", event("a", "DTSTART;VALUE=DATE:20261214\r\n"), Where::Whole},
        {"to-do",
         "BEGIN:VTODO\r\nUID:t\r\nDTSTART;VALUE=DATE:20261214\r\nSUMMARY:Tax\r\nEND:VTODO\r\n",
         Where::LeftOut, "it is a to-do, not an event"},
        {"journal",
         "BEGIN:VJOURNAL\r\nUID:j\r\nDTSTART;VALUE=DATE:20261214\r\nSUMMARY:Note\r\nEND:"
         "VJOURNAL\r\n",
         Where::LeftOut, "it is a journal entry, not an event"},
        {"cancelled",
         event("a", "DTSTART;VALUE=DATE:20261214\r\nRRULE:FREQ=WEEKLY\r\nSTATUS:CANCELLED\r\n"
                    "SUMMARY:Gym\r\n"),
         Where::LeftOut, "cancelled"},
        {"no start", event("a", "SUMMARY:Gym\r\n"), Where::LeftOut, "it has no start date"},
        {"not a day of a weekly series",
         event("a", "DTSTART;VALUE=DATE:20260231\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:Gym\r\n"),
         Where::LeftOut, "its date is not a day of the calendar"},
    };
    // SCOPED_TRACE names the failing case in every message from this iteration. A case that yields
    // other than one group stops the whole test, because ASSERT_EQ returns from the test body.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Placement> placed = placementsOf(c.body);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(whereOf(placed[0]), c.where);
        if (c.where == Where::LeftOut) {
            // Reached only after whereOf found neither Planned nor KeptWhole. The reason must
            // match the case's text word for word.
            EXPECT_EQ(std::get<std::string>(placed[0]), c.why);
        }
    }
}

// An import keeps nothing beside a day file's reminder: an event goes there only when the
// export of the reminder gives all of it back, else whole into the events folder, so that
// exporting it into the calendar it came from finds the same UID there.
TEST(Placement, AnImportPutsInADayFileOnlyWhatItsExportGivesBackWhole) {
    const ScopedTimeZone zone("Europe/Berlin");
    // Unlike event, this builds a VEVENT with no UID and no DTSTAMP, so that a missing UID and the
    // bookkeeping properties can be tested on their own.
    const auto bare = [](const std::string &lines) {
        return "BEGIN:VEVENT\r\n" + lines + "END:VEVENT\r\n";
    };
    // The alarm, end and duration cases mostly build on the timed start. The all-day start with
    // exportsAlarm is expected to go whole either way.
    const std::string day = "DTSTART;VALUE=DATE:20261214\r\nSUMMARY:Dentist\r\n";
    const std::string timed = "DTSTART:20261214T090000\r\nSUMMARY:Dentist\r\n";
    // A display alarm at a zero offset. With the export's own UID on a timed event, it is still
    // expected in a day file.
    const std::string exportsAlarm =
        "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nDESCRIPTION:Dentist\r\n"
        "END:VALARM\r\n";
    struct Case {
        const char *name;
        std::string body;
        Where where;
        // The sync keeps the server's copy beside, so an event goes to a day file unless an
        // alarm of it would ring at another minute than the reminder's.
        Where synced = Where::DayFile;
    };
    // Each case pairs an event that goes to a day file with a near copy that changes one thing,
    // such as a foreign UID, an alarm offset, an end, a note or a language parameter. Any one of
    // these sends the event whole into the events folder.
    const std::vector<Case> cases = {
        {"no UID", bare(day), Where::DayFile},
        {"no UID, bookkeeping and defaults",
         bare(day + "DTSTAMP:20260101T000000Z\r\nCREATED:20260101T000000Z\r\n"
                    "LAST-MODIFIED:20260101T000000Z\r\nSEQUENCE:2\r\nTRANSP:TRANSPARENT\r\n"
                    "STATUS:CONFIRMED\r\nCLASS:PUBLIC\r\nDESCRIPTION:\r\nLOCATION:\r\n"
                    "DTEND;VALUE=DATE:20261215\r\n"),
         Where::DayFile},
        {"the export's own UID", event("12-14-3-0@furrowbook", day), Where::DayFile},
        {"the export's own UID and alarm", event("12-14-3-0@furrowbook", timed + exportsAlarm),
         Where::DayFile},
        {"the export's yearly", bare(day + "RRULE:FREQ=YEARLY\r\n"), Where::DayFile},
        {"a UID of elsewhere", event("a@phone", day), Where::Whole},
        {"a UID like the export's but not its own", event("12-14-x-0@furrowbook", day),
         Where::Whole},
        {"a yearly with a UID of elsewhere", event("a@phone", day + "RRULE:FREQ=YEARLY\r\n"),
         Where::Whole},
        {"an alarm before the start",
         bare(timed + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\n"
                      "DESCRIPTION:Dentist\r\nEND:VALARM\r\n"),
         Where::Whole, Where::Whole},
        {"an alarm on an all-day event", bare(day + exportsAlarm), Where::Whole, Where::Whole},
        {"a sound at the start",
         bare(timed + "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:P0D\r\nEND:VALARM\r\n"),
         Where::Whole},
        {"an alarm at the start repeated",
         bare(timed + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nREPEAT:2\r\n"
                      "DURATION:PT5M\r\nDESCRIPTION:Dentist\r\nEND:VALARM\r\n"),
         Where::Whole, Where::Whole},
        {"an alarm at a fixed time",
         bare(timed + "BEGIN:VALARM\r\nACTION:DISPLAY\r\n"
                      "TRIGGER;VALUE=DATE-TIME:20261213T180000Z\r\nDESCRIPTION:Dentist\r\n"
                      "END:VALARM\r\n"),
         Where::Whole, Where::Whole},
        {"an alarm by mail",
         bare(timed + "BEGIN:VALARM\r\nACTION:EMAIL\r\nTRIGGER:PT0S\r\n"
                      "DESCRIPTION:Dentist\r\nSUMMARY:x\r\nEND:VALARM\r\n"),
         Where::Whole},
        {"an end of a timed event", bare(timed + "DTEND:20261214T100000\r\n"), Where::Whole},
        {"a duration of a timed event", bare(timed + "DURATION:PT1H\r\n"), Where::Whole},
        {"two ends of a timed event, both at its start",
         bare(timed + "DURATION:PT0S\r\nDURATION:PT0S\r\n"), Where::Whole},
        {"an end and a duration of a timed event, both at its start",
         bare(timed + "DTEND:20261214T090000\r\nDURATION:PT0S\r\n"), Where::Whole},
        {"an all-day event's day and a second end",
         bare(day + "DTEND;VALUE=DATE:20261215\r\nDURATION:P1D\r\n"), Where::Whole},
        {"notes", bare(day + "DESCRIPTION:Bring the card\r\n"), Where::Whole},
        {"a location", bare(day + "LOCATION:Main St 4\r\n"), Where::Whole},
        {"a tentative status", bare(day + "STATUS:TENTATIVE\r\n"), Where::Whole},
        {"a private class", bare(day + "CLASS:PRIVATE\r\n"), Where::Whole},
        {"a property of its own", bare(day + "X-EVENT-ID:89058\r\n"), Where::Whole},
        {"an attendee", bare(day + "ATTENDEE:mailto:ann@example.org\r\n"), Where::Whole},
        {"a summary's language",
         bare("DTSTART;VALUE=DATE:20261214\r\nSUMMARY;LANGUAGE=de:Zahnarzt\r\n"), Where::Whole},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each body is placed twice. With Beside::nothing the result is checked against where;
        // with the default serverCopy it is checked against synced. For example, "a UID of
        // elsewhere" goes whole alone but is expected in a day file when synced.
        const std::vector<Placement> placed = placementsOf(c.body, ical::Beside::nothing);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(whereOf(placed[0]), c.where);
        EXPECT_EQ(whereOf(placementsOf(c.body).at(0)), c.synced);
    }
}

TEST(Placement, ChangedDatesStayWithTheirSeriesUnderOneUid) {
    const ScopedTimeZone zone("Europe/Berlin");
    // A weekly series at 09:00 in the Berlin zone. Of the next two entries, moved shifts its 21
    // December occurrence to the 22nd, and cancelledDate cancels the occurrence of the 28th.
    const std::string series =
        event("s", "DTSTART;TZID=Europe/Berlin:20261214T090000\r\nRRULE:FREQ=WEEKLY\r\n"
                   "SUMMARY:Standup\r\n");
    const std::string moved =
        event("s", "RECURRENCE-ID;TZID=Europe/Berlin:20261221T090000\r\n"
                   "DTSTART;TZID=Europe/Berlin:20261222T090000\r\nSUMMARY:Standup\r\n");
    const std::string cancelledDate =
        event("s", "RECURRENCE-ID;TZID=Europe/Berlin:20261228T090000\r\n"
                   "DTSTART;TZID=Europe/Berlin:20261228T090000\r\nSTATUS:CANCELLED\r\n"
                   "SUMMARY:Standup\r\n");
    // An unrelated one-day event under another UID, which must stay its own group and go to a day
    // file.
    const std::string other = event("o", "DTSTART;VALUE=DATE:20261214\r\nSUMMARY:Dentist\r\n");

    // The changed dates, wherever they stand in the file, join their series.
    const std::vector<Placement> placed = placementsOf(moved + other + series + cancelledDate);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(whereOf(placed[0]), Where::Whole);
    EXPECT_EQ(std::get<ical::KeptWhole>(placed[0]).summary, "Standup");
    EXPECT_EQ(whereOf(placed[1]), Where::DayFile);

    // A one-day event with a changed date of itself is kept whole too.
    const std::string single = event("d", "DTSTART;VALUE=DATE:20261214\r\nSUMMARY:Dentist\r\n");
    const std::string itsChange =
        event("d", "RECURRENCE-ID;VALUE=DATE:20261214\r\nDTSTART;VALUE=DATE:20261215\r\n"
                   "SUMMARY:Dentist\r\n");
    // Even a plain one-day event, which alone would go to a day file, is kept whole once a changed
    // date shares its UID.
    EXPECT_EQ(whereOf(placementsOf(single + itsChange).at(0)), Where::Whole);

    // Changed dates alone (an invitation to some dates) are kept while one takes place.
    EXPECT_EQ(whereOf(placementsOf(moved + cancelledDate).at(0)), Where::Whole);
    // With moved present, the group still has a date that takes place, so it is kept whole. The
    // cancelled date alone leaves nothing to keep, so it is left out with the reason "cancelled".
    EXPECT_EQ(std::get<std::string>(placementsOf(cancelledDate).at(0)), "cancelled");

    // Two series under one UID: two events, neither swallowing the other.
    EXPECT_EQ(placementsOf(series + series).size(), 2u);
}

} // namespace
} // namespace fb::test

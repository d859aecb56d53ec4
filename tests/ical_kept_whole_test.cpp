// Import and export of events kept whole in the events folder: what goes there, which version
// stays, and a round trip that gives the same bytes.
#include "scoped_time_zone.h"
#include "test_support.h"

#include "events/event_file.h"
#include "events/events_folder.h"
#include "events/kept_in_folder.h"
#include "ical/ical_export.h"
#include "ical/ical_import.h"
#include "storage/reminder_store.h"

#include <gtest/gtest.h>

#include <string>

namespace fb::test {
namespace {

const std::string kBerlin = "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\n"
                            "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
                            "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\n"
                            "BEGIN:DAYLIGHT\r\nDTSTART:19700329T020000\r\n"
                            "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nTZOFFSETFROM:+0100\r\n"
                            "TZOFFSETTO:+0200\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";

std::string calendar(const std::string &body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n" + body + "END:VCALENDAR\r\n";
}

std::string weekly(const std::string &stampAndSequence, const std::string &title) {
    return "BEGIN:VEVENT\r\nUID:standup@phone\r\n" + stampAndSequence +
           "DTSTART;TZID=Europe/Berlin:20270301T100000\r\nRRULE:FREQ=WEEKLY;COUNT=5\r\n"
           "EXDATE;TZID=Europe/Berlin:20270308T100000\r\nSUMMARY:" +
           title + "\r\nEND:VEVENT\r\n";
}

const std::string kMoved = "BEGIN:VEVENT\r\nUID:standup@phone\r\nDTSTAMP:20270101T000000Z\r\n"
                           "RECURRENCE-ID;TZID=Europe/Berlin:20270315T100000\r\n"
                           "DTSTART;TZID=Europe/Berlin:20270316T140000\r\n"
                           "SUMMARY:Standup moved\r\nEND:VEVENT\r\n";

// A program folder with its store and its events folder.
struct Folder {
    TempFolder temp;
    ReminderStore store{temp.str()};
    events::EventsFolder events{temp.str()};
    events::KeptInFolder kept{events};

    Folder() { store.ensureMonthFolders(); }
    ical::ImportCounts import(const std::string &text) {
        return ical::importCalendar(text, store, kept);
    }
    std::string file(const std::string &name) { return events.read(name).value_or("(none)"); }
};

TEST(ImportWhole, EventsADayFileCannotHoldGoThereAsReceivedAndOnceOnly) {
    const ScopedTimeZone zone("Europe/Berlin");
    Folder f;
    // LF line ends, the zone after the events that use it, an unrelated zone, a to-do and a
    // cancelled event, as peers write them.
    std::string text =
        calendar(weekly("DTSTAMP:20270101T000000Z\r\n", "\xD0\x9F\xD0\xBB\xD0\xB0\xD0\xBD") +
                 "BEGIN:VEVENT\r\nUID:lunch@phone\r\nDTSTART:20270302T120000\r\nSUMMARY:Lunch\r\n"
                 "END:VEVENT\r\n" +
                 kMoved + kBerlin +
                 "BEGIN:VTIMEZONE\r\nTZID:Unused\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
                 "TZOFFSETFROM:+0300\r\nTZOFFSETTO:+0300\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
                 "BEGIN:VTODO\r\nUID:tax@phone\r\nSUMMARY:Tax\r\nEND:VTODO\r\n"
                 "BEGIN:VEVENT\r\nUID:gone@phone\r\nDTSTART:20270303T120000\r\nSTATUS:CANCELLED\r\n"
                 "SUMMARY:Gone\r\nEND:VEVENT\r\n");
    std::erase(text, '\r');

    const ical::ImportCounts counts = f.import(text);
    EXPECT_EQ(counts.imported, 2);
    EXPECT_EQ(counts.keptWhole, 1);
    ASSERT_EQ(counts.leftOut.size(), 2u);
    EXPECT_EQ(counts.leftOut[0].reason, "it is a to-do, not an event");
    EXPECT_EQ(counts.leftOut[1].reason, "cancelled");
    EXPECT_EQ(f.events.fileNames(), std::vector<std::string>{"standup@phone.ics"});
    EXPECT_EQ(f.file("standup@phone.ics"),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Furrowbook//Furrowbook//EN\r\n" +
                  kBerlin +
                  weekly("DTSTAMP:20270101T000000Z\r\n", "\xD0\x9F\xD0\xBB\xD0\xB0\xD0\xBD") +
                  kMoved + "END:VCALENDAR\r\n");
    EXPECT_NE(ical::describeImport(counts).find("Imported: 2 (1 of them into the events folder)"),
              std::string::npos);

    const auto before = filesUnder(f.temp.path());
    const ical::ImportCounts again = f.import(text);
    EXPECT_EQ(again.imported, 0);
    EXPECT_EQ(again.alreadyThere, 2);
    EXPECT_EQ(filesUnder(f.temp.path()), before);
}

// A lone CR inside a line is no line end to libical: the file kept holds the whole event.
TEST(ImportWhole, ALoneCarriageReturnInsideALineEndsNoLine) {
    const ScopedTimeZone zone("Europe/Berlin");
    Folder f;
    const std::string text =
        calendar("BEGIN:VEVENT\r\nUID:cr@phone\r\nDTSTART;VALUE=DATE:20270301\r\n"
                 "RRULE:FREQ=WEEKLY\r\nSUMMARY:Gym\rEND:VEVENT\r\nEND:VEVENT\r\n");
    ASSERT_EQ(f.import(text).keptWhole, 1);
    const std::string kept = f.file("cr@phone.ics");
    EXPECT_NE(kept.find("BEGIN:VEVENT\r\nUID:cr@phone\r\n"), std::string::npos) << kept;
    EXPECT_NE(kept.find("SUMMARY:Gym\rEND:VEVENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"),
              std::string::npos)
        << kept;
    EXPECT_EQ(f.import(text).imported, 0);
}

TEST(ImportWhole, ANewerVersionReplacesTheFileTheSameOrAnOlderOneIsAlreadyThere) {
    const ScopedTimeZone zone("Europe/Berlin");
    struct Case {
        const char *name;
        std::string versionLines;
        bool replaces;
    };
    const std::vector<Case> cases = {
        {"same version, other text", "DTSTAMP:20270101T000000Z\r\nSEQUENCE:1\r\n", false},
        {"higher sequence", "DTSTAMP:20260101T000000Z\r\nSEQUENCE:2\r\n", true},
        {"same sequence, later stamp", "DTSTAMP:20270102T000000Z\r\nSEQUENCE:1\r\n", true},
        {"lower sequence, later stamp", "DTSTAMP:20280101T000000Z\r\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        const std::string stored =
            calendar(kBerlin + weekly("DTSTAMP:20270101T000000Z\r\nSEQUENCE:1\r\n", "Standup"));
        ASSERT_EQ(f.import(stored).keptWhole, 1);
        const std::string first = f.file("standup@phone.ics");
        const ical::ImportCounts counts =
            f.import(calendar(kBerlin + weekly(c.versionLines, "Standup, new room")));
        EXPECT_EQ(counts.imported, c.replaces ? 1 : 0);
        EXPECT_EQ(counts.alreadyThere, c.replaces ? 0 : 1);
        EXPECT_EQ(f.file("standup@phone.ics") != first, c.replaces);
        EXPECT_EQ(f.file("standup@phone.ics").find("new room") != std::string::npos, c.replaces);
    }
}

TEST(ExportWhole, EveryFileAsStoredEachZoneOnceAndBackIntoTheSameBytes) {
    const ScopedTimeZone zone("Europe/Berlin");
    Folder f;
    f.store.append(2, 3, oneDayReminder("Lunch", 2027, "12:00"));
    f.events.addSeries({{1, 3, 2027}, events::TimeOfDay{7, 5}, "Pill", {}});
    f.import(calendar(kBerlin + weekly("DTSTAMP:20270101T000000Z\r\n", "Standup") + kMoved));
    // A second series in the same zone, its summary folded inside a character.
    f.import(calendar(kBerlin +
                      "BEGIN:VEVENT\r\nUID:choir@phone\r\nDTSTAMP:20270101T000000Z\r\n"
                      "DTSTART;TZID=Europe/Berlin:20270301T190000\r\n"
                      "RRULE:FREQ=MONTHLY\r\nSUMMARY:" +
                      std::string(60, 'x') + "\xC5\x82\xC3\xB3\xC5\x82\xC4\x87\r\n \xC4\x85 " +
                      std::string(170, 'y') + "\r\nEND:VEVENT\r\n"));
    ASSERT_EQ(f.events.fileNames().size(), 3u);

    const ical::ExportedCalendar exported = ical::exportCalendar(f.store, 0, f.kept);
    // Lunch, the pill, the standup with its moved date (two VEVENTs, one event), the choir.
    EXPECT_EQ(exported.events, 4);
    std::size_t zones = 0;
    for (std::size_t at = exported.text.find("BEGIN:VTIMEZONE"); at != std::string::npos;
         at = exported.text.find("BEGIN:VTIMEZONE", at + 1))
        ++zones;
    EXPECT_EQ(zones, 1u);

    Folder back;
    const ical::ImportCounts counts = back.import(exported.text);
    EXPECT_TRUE(counts.leftOut.empty());
    EXPECT_EQ(counts.keptWhole, 3);
    EXPECT_EQ(counts.imported, exported.events) << "what one counts the other counts";
    for (const std::string &name : f.events.fileNames()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(back.file(name), f.file(name));
    }
    EXPECT_EQ(back.events.fileNames(), f.events.fileNames());
}

// A phone sends the zone with each event; where it shows libical's clocks of that name, the
// index lists the file from its plain form, the same dates and times as a parse lists.
TEST(ReceivedZone, AZoneAsLibicalKnowsItKeepsTheFilePlainAnotherClockDoesNot) {
    const ScopedTimeZone zone("Europe/Berlin");
    const std::string otherClock = "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\n"
                                   "DTSTART:19700101T000000\r\nTZOFFSETFROM:+0300\r\n"
                                   "TZOFFSETTO:+0300\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    struct Case {
        const char *name;
        std::string zoneText;
        std::string rule;
        bool plain;
    };
    const std::vector<Case> cases = {
        {"one date", kBerlin, "", true},
        {"weekly over the clock changes", kBerlin, "RRULE:FREQ=WEEKLY;COUNT=60\r\n", true},
        {"another clock under the name", otherClock, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = calendar(c.zoneText +
                                          "BEGIN:VEVENT\r\nUID:z\r\nDTSTAMP:20270101T000000Z\r\n"
                                          "DTSTART;TZID=Europe/Berlin:20270301T100000\r\n" +
                                          c.rule + "SUMMARY:Call\r\nEND:VEVENT\r\n");
        auto parsed = events::EventFile::parse(text, "z.ics");
        ASSERT_TRUE(std::holds_alternative<events::EventFile>(parsed));
        const events::EventFile &file = std::get<events::EventFile>(parsed);
        ASSERT_EQ(file.simpleForm().has_value(), c.plain);
        if (!c.plain)
            continue;
        std::vector<events::Occurrence> parsedDates, plainDates;
        file.occurrences({1, 1, 2027}, {31, 12, 2028}, parsedDates);
        file.simpleForm()->occurrences({1, 1, 2027}, {31, 12, 2028}, "z.ics", plainDates);
        std::sort(parsedDates.begin(), parsedDates.end(), events::listedBefore);
        std::sort(plainDates.begin(), plainDates.end(), events::listedBefore);
        EXPECT_EQ(plainDates, parsedDates);
        EXPECT_EQ(plainDates.size(), c.rule.empty() ? 1u : 60u);
    }
}

} // namespace
} // namespace fb::test

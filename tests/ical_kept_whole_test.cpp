// Import and export of events kept whole in the events folder: what goes there, which version
// stays, and a round trip that gives the same bytes.
#include "import_folder.h"
#include "scoped_time_zone.h"
#include "test_support.h"

#include "caldav/projection.h"
#include "events/event_file.h"
#include "events/event_index.h"
#include "events/events_folder.h"
#include "events/indexed_events.h"
#include "events/kept_in_folder.h"
#include "ical/ical_export.h"
#include "ical/ical_import.h"
#include "storage/file_system_layer.h"
#include "storage/reminder_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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

TEST(ImportWhole, EventsADayFileCannotHoldGoThereAsReceivedAndOnceOnly) {
    const ScopedTimeZone zone("Europe/Berlin");
    ImportFolder f;
    // LF line ends, the zone after the events that use it, an unrelated zone, a to-do and a
    // cancelled event, as peers write them.
    std::string text =
        calendar(weekly("DTSTAMP:20270101T000000Z\r\n", "\xD0\x9F\xD0\xBB\xD0\xB0\xD0\xBD") +
                 "BEGIN:VEVENT\r\nDTSTART:20270302T120000\r\nSUMMARY:Lunch\r\nEND:VEVENT\r\n" +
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

// A one-day or yearly event a day file's record would hold but for its UID, alarm or notes
// is kept whole: the export gives it back with its own UID, so that the calendar it came
// from finds it there and does not add it twice.
TEST(ImportWhole, WhatARecordWouldLoseKeepsTheEventWholeAndItsUidComesBack) {
    const ScopedTimeZone zone("Europe/Berlin");
    ImportFolder f;
    const std::string events =
        "BEGIN:VEVENT\r\nUID:lunch@phone\r\nDTSTAMP:20270101T000000Z\r\n"
        "DTSTART:20270302T120000\r\nSUMMARY:Lunch\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\n"
        "TRIGGER:-PT15M\r\nDESCRIPTION:Lunch\r\nEND:VALARM\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:ann@phone\r\nDTSTAMP:20270101T000000Z\r\n"
        "DTSTART;VALUE=DATE:20270914\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Ann\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270303\r\n"
        "SUMMARY:Market\r\nDESCRIPTION:Bring bags\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270304\r\nSUMMARY:Plain\r\nEND:VEVENT\r\n";
    const ical::ImportCounts counts = f.import(calendar(events));
    EXPECT_EQ(counts.imported, 4);
    EXPECT_EQ(counts.keptWhole, 3) << "only the event without UID, alarm or notes in a day file";
    EXPECT_EQ(f.store.list({4, 3, 2027}).size(), 1u);

    const std::string exported = ical::exportCalendar(f.store, 0, f.kept).text;
    for (const char *line : {"\r\nUID:lunch@phone\r\n", "\r\nUID:ann@phone\r\n",
                             "\r\nTRIGGER:-PT15M\r\n", "\r\nDESCRIPTION:Bring bags\r\n"})
        EXPECT_NE(exported.find(line), std::string::npos) << line;
    const ical::ImportCounts again = f.import(exported);
    EXPECT_EQ(again.imported, 0);
    EXPECT_EQ(again.alreadyThere, 4);
}

// A lone CR inside a line is no line end to libical: the file kept holds the whole event.
TEST(ImportWhole, ALoneCarriageReturnInsideALineEndsNoLine) {
    const ScopedTimeZone zone("Europe/Berlin");
    ImportFolder f;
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
        ImportFolder f;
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
    ImportFolder f;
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

    ImportFolder back;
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

// Occurrences as a line: "2 03:00 Title;9 03:00 Title;".
std::string listing(std::vector<events::Occurrence> found) {
    std::sort(found.begin(), found.end(), events::listedBefore);
    std::string out;
    for (const events::Occurrence &o : found) {
        char time[16] = "--:--";
        if (o.time)
            std::snprintf(time, sizeof time, "%02d:%02d", o.time->hour, o.time->minute);
        out += std::to_string(o.date.day) + " " + time + " " + o.text + ";";
    }
    return out;
}

// Where an event read back from the events folder is listed from 1 to 14 March 2027:
// "2 03:00 Title;".
std::string listedFrom(const std::string &bytes) {
    auto parsed = events::EventFile::parse(bytes, "x.ics");
    if (!std::holds_alternative<events::EventFile>(parsed))
        return "(" + std::get<events::BadFile>(parsed).why + ")";
    std::vector<events::Occurrence> found;
    std::get<events::EventFile>(parsed).occurrences({1, 3, 2027}, {14, 3, 2027}, found);
    return listing(std::move(found));
}

// What the window and the agenda list from 1 to 14 March 2027 through the folder's index.
std::string listedByIndex(events::EventsFolder &folder) {
    events::EventIndex index(folder);
    events::IndexedEvents indexed(index);
    indexed.refresh();
    return listing(indexed.occurrences({1, 3, 2027}, {14, 3, 2027}));
}

// What peers write that libical cannot read, or reads otherwise than they mean: the event is
// kept whole in the events folder, nothing left out, and listed when they mean it.
TEST(ImportWhole, ReadAsTheMostLenientPeerReadsIt) {
    const ScopedTimeZone zone("America/New_York");
    struct Case {
        const char *name;
        std::string body;
        std::string listed;
    };
    const std::vector<Case> cases = {
        {"properties libical cannot read",
         "EVENT-ID:89058\r\nDTSTAMP;VALUE=DATE:20270101\r\na stray line\r\n"
         "DTSTART:20270302T090000\r\nRRULE:\r\n",
         "2 09:00 Peer;"},
        {"one rule written twice",
         "DTSTART:20270302T090000\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n"
         "RRULE:FREQ=WEEKLY;COUNT=2\r\n",
         "2 09:00 Peer;9 09:00 Peer;"},
        // Outlook escapes the comma in the zone's own TZID, not in the parameter naming it.
        {"a zone whose name has a comma",
         "DTSTART;TZID=\"Kuala Lumpur, Singapore\":20270302T090000\r\n"
         "RRULE:FREQ=WEEKLY;COUNT=2\r\nSUMMARY:Peer\r\nEND:VEVENT\r\nBEGIN:VTIMEZONE\r\n"
         "TZID:Kuala Lumpur\\, Singapore\r\nBEGIN:STANDARD\r\nDTSTART:16010101T000000\r\n"
         "TZOFFSETFROM:+0800\r\nTZOFFSETTO:+0800\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
         "BEGIN:VEVENT\r\nUID:other@peer\r\nDTSTART;VALUE=DATE:20270101\r\n",
         "1 20:00 Peer;8 20:00 Peer;"},
        {"a Windows zone name without a VTIMEZONE",
         "DTSTART;TZID=W. Europe Standard Time:20270302T090000\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n",
         "2 03:00 Peer;9 03:00 Peer;"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImportFolder f;
        const ical::ImportCounts counts = f.import(calendar(
            "BEGIN:VEVENT\r\nUID:peer@peer\r\n" + c.body + "SUMMARY:Peer\r\nEND:VEVENT\r\n"));
        EXPECT_TRUE(counts.leftOut.empty())
            << (counts.leftOut.empty() ? "" : counts.leftOut[0].reason);
        EXPECT_EQ(listedFrom(f.file("peer@peer.ics")), c.listed);
    }
}

// Names are case-insensitive, and KOrganizer wrote "BEGIN:Vcalendar": components and
// properties named in other cases read as in capitals, and the event is kept as written,
// every byte of it, for the index, the export and the sync to read alike.
TEST(ImportWhole, NamesInAnyCaseReadAsCapitalsAndTheEventStaysAsWritten) {
    const ScopedTimeZone zone("Europe/Berlin");
    const std::string upper = "BEGIN:VEVENT\r\nUID:peer@peer\r\nDTSTAMP:20270101T000000Z\r\n"
                              "DTSTART;VALUE=DATE:20270302\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n"
                              "ORGANIZER;Cn=Tom:MAILTO:tom@peer\r\nSUMMARY:Peer\r\nEND:VEVENT\r\n";
    const std::string lower = "BEGIN:vevent\r\nuid:peer@peer\r\nDtStamp:20270101T000000Z\r\n"
                              "dtstart;value=date:20270302\r\nrrule:FREQ=WEEKLY;COUNT=2\r\n"
                              "summary:Peer\r\nEnd:Vevent\r\n"
                              "begin:vevent\r\nuid:peer@peer\r\n"
                              "recurrence-id;value=date:20270309\r\n"
                              "dtstart;value=date:20270310\r\nsummary:Peer moved\r\nend:vevent\r\n";
    const std::string zoned = "BEGIN:Vevent\r\nUid:peer@peer\r\n"
                              "DTSTART;tzid=Peer Zone:20270302T090000\r\n"
                              "RRULE:FREQ=WEEKLY;COUNT=2\r\nSUMMARY:Peer\r\nEND:vevent\r\n";
    const std::string peerZone = "BEGIN:vtimezone\r\ntzid:Peer Zone\r\nbegin:Standard\r\n"
                                 "dtstart:19700101T000000\r\ntzoffsetfrom:+0300\r\n"
                                 "tzoffsetto:+0300\r\nend:standard\r\nEND:Vtimezone\r\n";
    struct Case {
        const char *name;
        std::string text;
        std::string kept; // the events folder's file within its calendar's lines
        std::string listed;
    };
    const std::vector<Case> cases = {
        {"KOrganizer's calendar",
         "BEGIN:Vcalendar\r\npRoDiD:-//K Desktop Environment//NONSGML KOrganizer 3.3.2//EN\r\n"
         "VERSION:2.0\r\n" +
             upper + "\r\nEND:vCalendaR\r\n",
         upper, "2 --:-- Peer;9 --:-- Peer;"},
        {"an event's names, and its changed date's", calendar(lower), lower,
         "2 --:-- Peer;10 --:-- Peer moved;"},
        {"a zone's names",
         "begin:vcalendar\r\nversion:2.0\r\n" + zoned + peerZone + "end:vcalendar\r\n",
         peerZone + zoned, "2 07:00 Peer;9 07:00 Peer;"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImportFolder f;
        const ical::ImportCounts counts = f.import(c.text);
        EXPECT_TRUE(counts.leftOut.empty())
            << (counts.leftOut.empty() ? "" : counts.leftOut[0].reason);
        EXPECT_EQ(counts.keptWhole, 1);
        const std::string file = f.file("peer@peer.ics");
        EXPECT_EQ(file,
                  "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Furrowbook//Furrowbook//EN\r\n" +
                      c.kept + "END:VCALENDAR\r\n");
        EXPECT_EQ(listedFrom(file), c.listed);
        EXPECT_EQ(listedByIndex(f.events), c.listed);
        EXPECT_EQ(listedByIndex(f.events), c.listed) << "read back from the index's cache";

        const ical::ExportedCalendar exported = ical::exportCalendar(f.store, 0, f.kept);
        EXPECT_EQ(exported.events, 1);
        ImportFolder back;
        EXPECT_EQ(back.import(exported.text).keptWhole, 1);
        EXPECT_EQ(back.file("peer@peer.ics"), file);

        const caldav::ServerEvent server = caldav::projectEvent({"/peer.ics", "\"1\"", file});
        EXPECT_EQ(server.uid, "peer@peer");
        EXPECT_EQ(caldav::placementOf(server), caldav::Placement::eventsFolder);
        const std::string copy = caldav::withUid(file, "copy@furrowbook");
        EXPECT_EQ(copy.find("peer@peer"), std::string::npos) << copy;
        EXPECT_EQ(caldav::projectEvent({"/copy.ics", "\"1\"", copy}).uid, "copy@furrowbook");
    }
}

// Outlook names zones of other clocks alike ("Customized Time Zone"): the export gives each
// other clock a name of its own, so that every reader lists each event at its own time.
TEST(ExportWhole, ZonesOfOneNameAndOtherClocksEachGetANameOfTheirOwn) {
    const ScopedTimeZone zone("UTC");
    const auto zoneOf = [](const std::string &offset) {
        return "BEGIN:VTIMEZONE\r\nTZID:Customized Time Zone\r\nBEGIN:STANDARD\r\n"
               "DTSTART:16010101T000000\r\nTZOFFSETFROM:" +
               offset + "\r\nTZOFFSETTO:" + offset + "\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    };
    const auto eventOf = [](const std::string &uid) {
        return "BEGIN:VEVENT\r\nUID:" + uid +
               "\r\nDTSTAMP:20270101T000000Z\r\n"
               "DTSTART;TZID=Customized Time Zone:20270302T100000\r\n"
               "RRULE:FREQ=WEEKLY;COUNT=2\r\nSUMMARY:" +
               uid + "\r\nEND:VEVENT\r\n";
    };
    ImportFolder f;
    f.import(calendar(zoneOf("+0300") + eventOf("east")));
    f.import(calendar(zoneOf("-0500") + eventOf("west")));
    f.import(calendar(zoneOf("+0300") + eventOf("east2")));
    const ical::ExportedCalendar exported = ical::exportCalendar(f.store, 0, f.kept);
    std::size_t zones = 0;
    for (std::size_t at = exported.text.find("BEGIN:VTIMEZONE"); at != std::string::npos;
         at = exported.text.find("BEGIN:VTIMEZONE", at + 1))
        ++zones;
    EXPECT_EQ(zones, 2u);
    EXPECT_NE(exported.text.find("TZID:Customized Time Zone (2)\r\n"), std::string::npos);
    EXPECT_NE(exported.text.find("DTSTART;TZID=Customized Time Zone (2):20270302T100000\r\n"),
              std::string::npos);

    ImportFolder back;
    EXPECT_EQ(back.import(exported.text).keptWhole, 3);
    EXPECT_EQ(listedFrom(back.file("east.ics")), "2 07:00 east;9 07:00 east;");
    EXPECT_EQ(listedFrom(back.file("west.ics")), "2 15:00 west;9 15:00 west;");
    EXPECT_EQ(listedFrom(back.file("east2.ics")), "2 07:00 east2;9 07:00 east2;");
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

namespace fb::test {
namespace {

// Notes the calls that put bytes on the device or files in place, in order.
class DeviceCalls final : public FileSystemLayer {
public:
    DeviceCalls() : FileSystemLayer(realFileSystem()) {}
    void sync(Handle h, const std::string &path) override {
        calls.push_back("sync " + nameOf(path));
        FileSystemLayer::sync(h, path);
    }
    void syncFileSystem(const std::string &folder) override {
        calls.push_back("flush " + nameOf(folder));
        FileSystemLayer::syncFileSystem(folder);
    }
    void replaceFile(const std::string &from, const std::string &to) override {
        calls.push_back("place " + nameOf(to));
        FileSystemLayer::replaceFile(from, to);
    }
    void syncFolder(const std::string &folder) override {
        calls.push_back("folder " + nameOf(folder));
        FileSystemLayer::syncFolder(folder);
    }
    std::vector<std::string> calls;
};

// The events an import keeps whole are one change: their copies are pushed to the device by
// one flush before the first of them is put in place, and the folder is synced once after
// the last, before the import reports them (one sync of each file made an import of a
// phone's calendar three times slower than calcurse's).
TEST(ImportWhole, AGroupOfEventsIsFlushedOnceBeforeAnyIsPutInPlace) {
    ScopedTimeZone zone("Europe/Berlin");
    TempFolder temp;
    DeviceCalls calls;
    ReminderStore store(temp.str(), calls);
    store.ensureMonthFolders();
    events::EventsFolder folder(temp.str(), calls);
    events::KeptInFolder kept(folder);
    std::string body = kBerlin;
    for (const char *uid : {"a@phone", "b@phone", "c@phone"})
        body += std::string("BEGIN:VEVENT\r\nUID:") + uid +
                "\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;TZID=Europe/Berlin:20270301T100000\r\n"
                "RRULE:FREQ=WEEKLY\r\nSUMMARY:Планёрка\r\nEND:VEVENT\r\n";
    calls.calls.clear();

    const ical::ImportCounts counts = ical::importCalendar(calendar(body), store, kept);

    EXPECT_EQ(counts.keptWhole, 3);
    const std::vector<std::string> expected{"flush events", "place a@phone.ics",
                                            "place b@phone.ics", "place c@phone.ics",
                                            "folder events"};
    EXPECT_EQ(calls.calls, expected);
    for (const char *name : {"a@phone.ics", "b@phone.ics", "c@phone.ics"})
        EXPECT_NE(folder.read(name).value_or("").find("Планёрка"), std::string::npos) << name;
}

// Two events of a group that go to one file are compared in turn, as separate imports
// would: the newer version stays, and nothing is counted twice as added.
TEST(ImportWhole, TwoVersionsForOneFileInAGroupKeepTheNewer) {
    ImportFolder f;
    const std::string older = calendar(weekly("DTSTAMP:20270101T000000Z\r\n", "Old"));
    const std::string newer = calendar(weekly("DTSTAMP:20270102T000000Z\r\n", "New"));
    const std::vector<ical::KeptEvents::Kept> outcomes = f.kept.keepAll(
        {{"standup@phone", older}, {"standup@phone", newer}, {"standup@phone", older}});
    EXPECT_EQ(outcomes,
              (std::vector{ical::KeptEvents::Kept::Added, ical::KeptEvents::Kept::Replaced,
                           ical::KeptEvents::Kept::AlreadyThere}));
    EXPECT_EQ(f.file("standup@phone.ics"), newer);
}

// A first sync's files kept whole are written the same way: one flush before the first is
// put in place, the folder synced once after the last; a file that holds something other
// than expected is left alone, one that already holds the bytes counts as written, and a
// second change of one file in the group meets the first one's bytes.
TEST(ImportWhole, FilesReplacedTogetherAreFlushedOnceAndEachComparedFirst) {
    TempFolder temp;
    DeviceCalls calls;
    events::EventsFolder folder(temp.str(), calls);
    const std::string a = calendar(weekly("DTSTAMP:20270101T000000Z\r\n", "Планёрка"));
    const std::string b = calendar(weekly("DTSTAMP:20270102T000000Z\r\n", "Spotkanie"));
    const std::string c = calendar(weekly("DTSTAMP:20270103T000000Z\r\n", "会议"));
    ASSERT_TRUE(folder.replaceIf("mine.ics", std::nullopt, a));
    ASSERT_TRUE(folder.replaceIf("same.ics", std::nullopt, b));
    calls.calls.clear();

    const std::vector<bool> written = folder.replaceAllIf({{"new.ics", std::nullopt, a},
                                                           {"mine.ics", std::nullopt, b},
                                                           {"same.ics", std::nullopt, b},
                                                           {"twice.ics", std::nullopt, b},
                                                           {"twice.ics", b, c},
                                                           {"late.ics", std::nullopt, c}});

    EXPECT_EQ(written, (std::vector<bool>{true, false, true, true, true, true}));
    const std::vector<std::string> expected{"flush events", "place new.ics",   "place twice.ics",
                                            "flush events", "place twice.ics", "place late.ics",
                                            "folder events"};
    EXPECT_EQ(calls.calls, expected);
    EXPECT_EQ(folder.read("new.ics"), a);
    EXPECT_EQ(folder.read("mine.ics"), a);
    EXPECT_EQ(folder.read("same.ics"), b);
    EXPECT_EQ(folder.read("twice.ics"), c);
    EXPECT_EQ(folder.read("late.ics"), c);
}

} // namespace
} // namespace fb::test

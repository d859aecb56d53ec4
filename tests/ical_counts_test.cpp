// A file that imports N events exports N: the counts of import and export, and their reports
// in both the plain and the translated words, over small calendars of each kind of event.
#include "import_folder.h"
#include "scoped_time_zone.h"
#include "test_support.h"

#include "events/events_folder.h"
#include "events/kept_in_folder.h"
#include "i18n/plain_text.h"
#include "ical/ical_export.h"
#include "ical/ical_import.h"
#include "storage/reminder_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb::test {
namespace {

std::string calendar(const std::string &body) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n" + body + "END:VCALENDAR\r\n";
}

// A day file's reminder each: no UID, nothing a record would lose.
const std::string kOneDay =
    "BEGIN:VEVENT\r\nDTSTART:20270302T120000\r\nSUMMARY:Lunch\r\nEND:VEVENT\r\n";
const std::string kYearly = "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270914\r\nRRULE:FREQ=YEARLY\r\n"
                            "SUMMARY:Ann\r\nEND:VEVENT\r\n";
// A weekly series with one date moved: two VEVENTs, one event, kept in the events folder.
const std::string kWeekly =
    "BEGIN:VEVENT\r\nUID:standup@phone\r\nDTSTAMP:20270101T000000Z\r\n"
    "DTSTART:20270301T100000\r\nRRULE:FREQ=WEEKLY;COUNT=5\r\nSUMMARY:Standup\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:standup@phone\r\nDTSTAMP:20270101T000000Z\r\n"
    "RECURRENCE-ID:20270315T100000\r\nDTSTART:20270316T140000\r\nSUMMARY:Standup moved\r\n"
    "END:VEVENT\r\n";
// One day, but its own UID comes back only from the events folder.
const std::string kOwnUid = "BEGIN:VEVENT\r\nUID:dentist@phone\r\nDTSTAMP:20270101T000000Z\r\n"
                            "DTSTART:20270305T083000\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n";
const std::string kToDo = "BEGIN:VTODO\r\nUID:tax@phone\r\nSUMMARY:Tax return\r\nEND:VTODO\r\n";

TEST(ImportExportCounts, WhatAFileImportsItsExportCountsAndSaysInTheSameWords) {
    const ScopedTimeZone zone("Europe/Berlin");
    struct Case {
        const char *name;
        std::string body;
        int imported;
        int keptWhole;
        std::size_t leftOut;
        const char *importSays;
        const char *exportSays;
    };
    const std::vector<Case> cases = {
        {"one day", kOneDay, 1, 0, 0, "Imported: 1\nAlready there: 0\nLeft out: 0",
         "Exported: 1\nLeft out: 0"},
        {"yearly", kYearly, 1, 0, 0, "Imported: 1\nAlready there: 0\nLeft out: 0",
         "Exported: 1\nLeft out: 0"},
        {"weekly series with a moved date", kWeekly, 1, 1, 0,
         "Imported: 1 (1 of them into the events folder)\nAlready there: 0\nLeft out: 0",
         "Exported: 1 (1 of them from the events folder)\nLeft out: 0"},
        {"one day with its own UID", kOwnUid, 1, 1, 0,
         "Imported: 1 (1 of them into the events folder)\nAlready there: 0\nLeft out: 0",
         "Exported: 1 (1 of them from the events folder)\nLeft out: 0"},
        {"a to-do only", kToDo, 0, 0, 1,
         "Imported: 0\nAlready there: 0\nLeft out: 1\n  Tax return: it is a to-do, not an event",
         "Exported: 0\nLeft out: 0"},
        {"all of them", kOneDay + kToDo + kYearly + kWeekly + kOwnUid, 4, 2, 1,
         "Imported: 4 (2 of them into the events folder)\nAlready there: 0\nLeft out: 1\n"
         "  Tax return: it is a to-do, not an event",
         "Exported: 4 (2 of them from the events folder)\nLeft out: 0"},
        // The same event twice in one file is one reminder.
        {"one day twice", kOneDay + kOneDay, 1, 0, 0, "Imported: 1\nAlready there: 1\nLeft out: 0",
         "Exported: 1\nLeft out: 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImportFolder first;
        const ical::ImportCounts counts = first.import(calendar(c.body));
        EXPECT_EQ(counts.imported, c.imported);
        EXPECT_EQ(counts.keptWhole, c.keptWhole);
        EXPECT_EQ(counts.leftOut.size(), c.leftOut);
        EXPECT_EQ(ical::describeImport(counts), c.importSays);
        EXPECT_EQ(importReport(counts).toStdString(), c.importSays);

        const ical::ExportedCalendar exported = first.exportAll();
        EXPECT_EQ(exported.events, counts.imported);
        EXPECT_EQ(exported.fromEventsFolder, counts.keptWhole);
        EXPECT_TRUE(exported.leftOut.empty());
        EXPECT_EQ(ical::describeExport(exported), c.exportSays);
        EXPECT_EQ(exportReport(exported).toStdString(), c.exportSays);

        // Into another folder it is every event again, each where it was.
        ImportFolder second;
        const ical::ImportCounts back = second.import(exported.text);
        EXPECT_EQ(back.imported, exported.events);
        EXPECT_EQ(back.keptWhole, exported.fromEventsFolder);
        EXPECT_TRUE(back.leftOut.empty());
        const ical::ExportedCalendar again = second.exportAll();
        EXPECT_EQ(again.events, exported.events);
        EXPECT_EQ(again.fromEventsFolder, exported.fromEventsFolder);

        // Into the folder it came from, every event is already there.
        const ical::ImportCounts home = first.import(exported.text);
        EXPECT_EQ(home.imported, 0);
        EXPECT_EQ(home.alreadyThere, exported.events);
    }
}

// What the export leaves out is counted and listed as the import lists it, in both words.
TEST(ImportExportCounts, WhatTheExportLeavesOutIsCountedAndListedAsTheImportDoes) {
    const ScopedTimeZone zone("UTC");
    ImportFolder f;
    f.store.append(14, 9, oneDayReminder("Dentist", 2009, "10:30"));
    f.store.append(15, 9, oneDayReminder("Far\x1B[2J", 3001, ""));
    f.import(calendar(kWeekly));
    const ical::ExportedCalendar exported = f.exportAll();
    const std::string says =
        "Exported: 2 (1 of them from the events folder)\nLeft out: 1\n"
        "  Far [2J: its date lies after the year 3000, which calendar files cannot hold";
    EXPECT_EQ(ical::describeExport(exported), says);
    EXPECT_EQ(exportReport(exported).toStdString(), says);

    // A long list shows its first ones, as the import's does.
    ical::ExportedCalendar many = exported;
    ical::ImportCounts counts;
    counts.imported = many.events;
    counts.keptWhole = many.fromEventsFolder;
    counts.leftOut = many.leftOut;
    for (int i = 0; i < 25; ++i) {
        many.leftOut.push_back({"Far " + std::to_string(i), ical::kAfterLastYear});
        counts.leftOut.push_back(many.leftOut.back());
    }
    const std::string imported = ical::describeImport(counts);
    const std::string listed = ical::describeExport(many);
    EXPECT_EQ(listed.substr(listed.find("\nLeft out:")),
              imported.substr(imported.find("\nLeft out:")));
    EXPECT_TRUE(listed.ends_with("\n  and 6 more")) << listed;
    EXPECT_EQ(exportReport(many).toStdString(), listed);
}

} // namespace
} // namespace fb::test

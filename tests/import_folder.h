// A program folder to import into and export from: its store and its events folder.
#pragma once

#include "test_support.h"

#include "events/events_folder.h"
#include "events/kept_in_folder.h"
#include "ical/ical_export.h"
#include "ical/ical_import.h"
#include "storage/reminder_store.h"

#include <string>

namespace fb::test {

struct ImportFolder {
    TempFolder temp;
    ReminderStore store{temp.str()};
    events::EventsFolder events{temp.str()};
    events::KeptInFolder kept{events};

    ImportFolder() { store.ensureMonthFolders(); }
    ical::ImportCounts import(const std::string &text) {
        return ical::importCalendar(text, store, kept);
    }
    ical::ExportedCalendar exportAll() { return ical::exportCalendar(store, 0, kept); }
    // The events folder's file of that name, or "(none)".
    std::string file(const std::string &name) { return events.read(name).value_or("(none)"); }
};

} // namespace fb::test

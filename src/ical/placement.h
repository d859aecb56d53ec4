// Where an event of a calendar is kept: a reminder of a day file, whole in the events folder, or
// nowhere.
#pragma once

#include "ical_event.h"
#include "libical_handle.h"

#include <string>
#include <variant>
#include <vector>

namespace fb::ical {

// The components of one event as a calendar groups them by UID: the series or single event,
// and the changed dates of a series (RECURRENCE-ID). A to-do or a journal entry, and an
// event without UID, is a group of its own.
struct EventGroup {
    std::string uid; // empty when the components have none
    // The VEVENT without RECURRENCE-ID, or the VTODO or VJOURNAL; null when only changed
    // dates came (an invitation to some dates of a series).
    icalcomponent *master = nullptr;
    std::vector<icalcomponent *> overrides; // in file order

    // Every component of the group, the master first.
    std::vector<icalcomponent *> components() const;
};

// The entries (collectEntries) grouped by UID, in the order each UID first appears.
std::vector<EventGroup> groupByUid(const std::vector<icalcomponent *> &entries);

// The event is kept whole, as received, in the events folder.
struct KeptWhole {
    std::string summary; // of the master (or first changed date), for reports
};

// A day file's reminder, the events folder, or why nothing keeps it.
using Placement = std::variant<Planned, KeptWhole, std::string>;

// What a day file's reminder has beside it to keep the rest of an event: nothing for an import,
// whose reminder's export must give back all of the event, UID and alarms included; the
// server's copy for the sync, which keeps the body and the UID of each event it downloads and
// patches only what the reminder changes.
enum class Beside { nothing, serverCopy };

// A day file when one reminder holds the event exactly: its date, one day or every year on
// that date, its time, and a text Windows-1252 holds within one record's 160 characters.
// Everything else that has a start on a real day goes whole into the events folder (other
// rules, extra or excluded dates, changed dates, other scripts, longer texts, all-day events
// over several days). Left out, each with its reason: to-dos, journal entries, cancelled
// events (a cancelled date of a kept series stays in its file), events without a start or
// on no real day or time, and an event any of whose components libical could not read.
// With nothing beside, an event goes to a day file only when the export of its reminder gives
// all of it back: no UID but the export's own, no alarm but the one the export writes at a
// reminder's time, no end, notes, location or other property beyond the record's.
Placement place(const EventGroup &group, Beside beside = Beside::serverCopy);

} // namespace fb::ical

// Between a server's event and a reminder record: reading one by the import's rules, writing
// a new one by the export's, and patching an event made elsewhere without losing its extras.
#pragma once

#include "caldav/dav_server.h"
#include "caldav/sync_item.h"
#include "storage/date.h"
#include "storage/reminder_record.h"

#include <ctime>
#include <optional>
#include <string>

namespace fb::caldav {

// One resource of the collection as the sync reads it.
struct ServerEvent {
    std::string href;
    std::string etag;
    std::string body;
    std::string uid;
    std::string summary; // as a list of what was left out shows it
    // The reminder it becomes and the date whose day file holds it, when the store can hold
    // it; otherwise `reason` says why not.
    std::optional<Date> date;
    ReminderRecord record;
    std::string reason;

    bool storable() const { return date.has_value(); }
};

ServerEvent projectEvent(const DavItem &item);

// The bytes a slot holding `current` takes for the projected record: the slot's reserved
// fields stay, and a yearly reminder that stays yearly keeps its year, as an edit keeps them.
// With `current` empty the record is encoded as it stands.
Bytes bytesForSlot(const Bytes &current, const ReminderRecord &projected);

// The bytes of `record` blanked as the store blanks (reserved fields kept).
Bytes blankedBytes(const Bytes &record);

// Whether a record holds a reminder the day view lists in some year: neither blank nor gone.
bool holdsReminder(int day, int month, const Bytes &record);

// A new event for the record of a slot, as the export writes it, under `uid`; none when no
// day view lists the record.
std::optional<std::string> newEventBody(const Slot &slot, const Bytes &record,
                                        const std::string &uid, std::time_t stamp);

// The server's own `body` with SUMMARY, DTSTART and RRULE made to say what `now` says, the
// slot's record that held `before` when the body was last synced. Everything else stays:
// DESCRIPTION, alarms, time zones, DTEND (moved along with the start). DTSTART is left as
// it was when the date and time did not change, and a moved one keeps the event's own zone.
std::optional<std::string> patchEvent(const std::string &body, const Slot &slot,
                                      const Bytes &before, const Bytes &now, std::time_t stamp);

} // namespace fb::caldav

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

// Where an event of the server is kept here: a day file holds it when one record says it
// exactly (one event, a date or a plain yearly rule on it, a time, a title Windows-1252
// holds within a record's length, one day); the events folder keeps every other event it can
// show whole; the rest is left on the server (to-dos, journal entries, cancelled events, no
// start, dates that are not days).
enum class Placement { dayFile, eventsFolder, leftOut };
Placement placementOf(const ServerEvent &event);
// Whether an event left out for `reason` stays on the server whatever else it says.
bool leftOnServer(const std::string &reason);

// Whether two bodies say the same: their unfolded content lines, in any order, less the
// stamps a server or a client sets on every write (DTSTAMP, LAST-MODIFIED, SEQUENCE, PRODID).
// Servers reorder what they store.
bool sameContent(const std::string &a, const std::string &b);

// The body with every UID line of it saying `uid`: a copy kept as an event of its own.
std::string withUid(const std::string &body, const std::string &uid);

// The bytes a slot holding `current` takes for the event's record: the slot's reserved fields
// stay, and a yearly reminder keeps its year while the event still starts then (a start
// moved to another year takes the record there). With `current` empty the record is encoded
// as it stands.
Bytes bytesForSlot(const Bytes &current, const ServerEvent &event);

// Whether two records of the slot's day make the same event, as the export writes them:
// text, kind, start year, and the time as a minute of the day ("9:5" is "09:05").
bool sameEvent(const Slot &slot, const Bytes &a, const Bytes &b);

// Whether two events say the same as reminders: storable, on the same date, and the same
// event as the export writes one (text, kind, start year, time as a minute of the day).
bool sameReminder(const ServerEvent &a, const ServerEvent &b);

// Whether the day file holds the event's title whole: false when Windows-1252 lacks some of
// its characters or it is longer than a reminder's text.
bool titleKeptWhole(const ServerEvent &event);

// The bytes of `record` blanked as the store blanks (reserved fields kept).
Bytes blankedBytes(const Bytes &record);

// Whether a record holds a reminder the day view lists in some year: neither blank nor gone.
bool holdsReminder(int day, int month, const Bytes &record);

// A new event for the record of a slot, as the export writes it, under `uid`; none when no
// day view lists the record.
std::optional<std::string> newEventBody(const Slot &slot, const Bytes &record,
                                        const std::string &uid, std::time_t stamp);

// The server's own `body` with SUMMARY, DTSTART and RRULE made to say what `now` says, the
// slot's record that held `before` when the body was last synced; SUMMARY only when the text
// changed, DTSTART only when the date or time did. Everything else stays:
// DESCRIPTION, alarms, time zones, DTEND (moved along with the start). DTSTART is left as
// it was when the date and time did not change, and a moved one keeps the event's own zone.
std::optional<std::string> patchEvent(const std::string &body, const Slot &slot,
                                      const Bytes &before, const Bytes &now, std::time_t stamp);

} // namespace fb::caldav

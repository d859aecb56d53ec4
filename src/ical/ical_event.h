// One event of a calendar read as a reminder, by the rules the import and the sync share.
#pragma once

#include "libical_handle.h"
#include "storage/date.h"
#include "storage/reminder_record.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fb::ical {

// One reminder as the store will hold it, with the date whose day view lists it and what
// the report says of it.
struct Planned {
    Date date;
    ReminderRecord record;
    std::string summary; // as received, without control characters
    bool charactersReplaced = false;
    std::string unknownZone;
};
using Examined = std::variant<Planned, std::string>;

// The reminder a VEVENT becomes, or why the store cannot hold it (a to-do, a weekly rule...).
Examined examine(icalcomponent *event);

// Why no program folder keeps the entry at all (a to-do, a journal entry, a cancelled event,
// no start, a start that is no day or time of day, a property libical could not read), or
// nothing when a day file or the events folder can keep it.
std::optional<std::string> whyLeftOut(icalcomponent *entry);

// Whether the reminder `examine` made of the event holds all the event says of when it is and
// what it is called: its text whole in Windows-1252 on one line, an all-day event of one day.
bool heldExactly(icalcomponent *event, const Planned &planned);

// What decides whether two reminders of one day are the same: trimmed text, kind, the year a
// one-day reminder is listed in, and the time as a minute of the day ("9:5" is "09:05"). A
// time no clock shows leads the text, as the export writes it.
struct Likeness {
    std::string text;
    std::string time; // "HH:MM", or empty
    bool yearly;
    int year;

    bool listedIn(int shownYear) const { return yearly ? !text.empty() : year == shownYear; }
    bool same(const Likeness &other) const {
        return yearly == other.yearly && text == other.text && time == other.time;
    }
};

Likeness likenessOf(const ReminderRecord &r);

// The event's summary as the user reads it in a list of what was left out.
std::string summaryOf(icalcomponent *c);

// The events, to-dos and journal entries of a calendar, or of every calendar of a parsed
// file holding several, in file order; false when `root` is no calendar at all.
bool collectEntries(icalcomponent *root, std::vector<icalcomponent *> &entries);

// The instant at which the zone's clocks show `wall`, as RFC 5545 reads it: a time they
// skip (the spring-forward gap) is read with the offset before the gap, so 02:30 on a night
// the clocks jump from 02:00 to 03:00 is 03:30; a time they show twice (the autumn hour) is
// the first of the two.
std::time_t instantOf(icaltimetype wall, icaltimezone *zone);

// Without the white space at either end.
std::string_view trimWhite(std::string_view text);

} // namespace fb::ical

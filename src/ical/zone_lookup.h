// The zone a TZID parameter names: the file's own VTIMEZONE, libical's zones, Windows names.
#pragma once

#include <libical/ical.h>

#include <string>

namespace fb::ical {

// The zone `tzid` names for properties of `from` (a component of a parsed file): a VTIMEZONE
// of the file, libical's zone of that name, or, for a Windows name ("W. Europe Standard
// Time", as Outlook and Exchange write them), libical's zone of the IANA name CLDR maps it
// to. Null when none is known.
icaltimezone *zoneNamed(icalcomponent *from, const char *tzid);

// The IANA name CLDR gives a Windows zone name ("Europe/Berlin" for "W. Europe Standard
// Time"); empty when it is none.
std::string ianaOfWindowsName(const std::string &windowsName);

// The zone of a property's TZID parameter (DTSTART, RDATE, EXDATE, RECURRENCE-ID); null
// when it has none or names none known.
icaltimezone *zoneOfProperty(icalcomponent *event, icalproperty *property);

// Makes each VTIMEZONE of a parsed file apply, before its first observance, the offset that
// observance brings (its TZOFFSETTO), as other readers do: libical would apply the offset
// before it (TZOFFSETFROM), hours off for an event older than the zone's definition
// (Outlook's start with the year they were written in). Only the parsed copy changes.
void settleEarliestOffsets(icalcomponent *root);

} // namespace fb::ical

// Rules that step through the day or day by day: how far libical reaches, and the walk here
// (inside src/events only).
#pragma once

#include <libical/ical.h>

#include <functional>

namespace fb::events {

// Whether libical finds the dates of a rule that steps through the day or day by day in good
// time: the days its BYMONTH, BYMONTHDAY, BYYEARDAY and BYDAY allow are looked for in a walk
// of bounded length, and a rule that finds none, or finds them so far apart that libical's
// search between two would take too long, is not. Rules of other frequencies are.
bool withinReach(const icalrecurrencetype &rule, const icaltimetype &start);

// Whether the rule steps through the day (SECONDLY, MINUTELY, HOURLY) with parts
// walkSubDaily reads: everything but BYWEEKNO and other calendars. A weekday's ordinal, which
// only a monthly or yearly rule may carry, is read as the weekday alone, as python-dateutil
// reads it; libical searched such a rule minute by minute.
bool walkedHere(const icalrecurrencetype &rule);

// Calls take(t) with each instance, in the start's wall digits, of a rule walkedHere() reads,
// from the day `fromDay` to `toDay` (from the start's day when it counts), in order. The
// stepping is RFC 5545's: the period steps by the interval from the start; BYMONTH,
// BYMONTHDAY, BYYEARDAY, BYDAY and the parts at or above the frequency's own limit; those
// below it (BYMINUTE and BYSECOND of an hourly rule, BYSECOND of a minutely one) expand, or
// take the start's; BYSETPOS picks among each period's instants. Days no part allows are
// passed by whole, so a rule that finds no date, or one a year, costs a look per day, not per
// second; no day looks at more than `perDay` instances unless the rule counts, and no walk at
// more than two million steps.
void walkSubDaily(const icalrecurrencetype &rule, const icaltimetype &wall, long fromDay,
                  long toDay, int perDay, const std::function<void(icaltimetype)> &take);

} // namespace fb::events

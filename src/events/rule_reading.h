// Between libical's recurrence rules and the plain Repetition (inside src/events only).
#pragma once

#include "repetition.h"

#include <libical/ical.h>

#include <cstddef>
#include <string>

namespace fb::events {

// Whether a rule leaves one of its BY parts out.
template <std::size_t N> bool unused(const short (&by)[N]) {
    return by[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// The stored rule as far as Repetition says it; `exact` false when it says more.
Repetition repetitionOf(const icalrecurrencetype &rule, const icaltimetype &start);

// The RRULE value for a rule of a series whose start is a date (allDay) or a floating time.
std::string ruleValue(const Repetition &rule, bool allDay);

// The date in local digits: "20270630".
std::string dateDigits(const Date &d);

} // namespace fb::events

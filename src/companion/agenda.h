// `furrow agenda`: the reminders the day view lists, for today and the days after it.
#pragma once

#include "invocation.h"
#include "storage/date.h"

#include <ostream>

namespace fb {

class ReminderStore;

constexpr int kMaxAgendaDays = 366;

// Prints one line per entry listed for `days` dates from `first`, by date and in the day
// view's order: "YYYY-MM-DD  TIME   TEXT", the time trimmed and padded to 5 characters, the
// text trimmed; control characters in either are shown as spaces. Reads only: no file is
// created or removed.
void printAgenda(ReminderStore &store, const Date &first, int days, std::ostream &out);

// The date after `date`.
Date nextDay(Date date);

int runAgenda(Invocation &invocation);

} // namespace fb

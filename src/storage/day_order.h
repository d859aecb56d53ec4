// The order in which the agenda and the printed month list a day's reminders.
#pragma once

#include "storage/reminder_store.h"

#include <vector>

namespace fb {

// Reminders without a time first, then by time of day; reminders at the same time keep
// their record order. A time that is no time of day ("7.5:0") comes after the others, in
// record order too, so nothing is dropped or shuffled. The day view keeps record order.
void orderByTime(std::vector<ReminderEntry> &entries);

// What `store` lists for `date` in that order, into `entries`, whose strings are reused: a
// year of days is listed without an allocation for each reminder.
void listByTime(ReminderStore &store, const Date &date, std::vector<ReminderEntry> &entries);

} // namespace fb

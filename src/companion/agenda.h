// `furrow agenda`: the reminders the day view lists, for today and the days after it.
#pragma once

#include "agenda_listing.h"
#include "invocation.h"

namespace fb {

namespace events {
class EventIndex;
}

// printAgenda with the occurrences of `events`, when given, in those dates.
void printAgenda(ReminderStore &store, const Date &first, int days, std::ostream &out,
                 const events::EventIndex *events = nullptr);

// Names each file of the events folder that is shown nowhere, one line each.
void tellBadEventFiles(const events::EventIndex &events, std::ostream &err);

int runAgenda(Invocation &invocation);

} // namespace fb

// `furrow agenda`: the reminders the day view lists, for today and the days after it.
#pragma once

#include "agenda_listing.h"
#include "invocation.h"

namespace fb {

int runAgenda(Invocation &invocation);

} // namespace fb

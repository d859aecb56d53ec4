// `furrow import`: the events of an iCalendar file as reminders.
#pragma once

#include "invocation.h"

namespace fb {

// Prints the counts: imported, already there, left out with the reasons.
int runImport(Invocation &invocation);

} // namespace fb

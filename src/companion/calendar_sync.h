// `furrow sync`: one two-way sync of the reminders with their CalDAV calendar.
#pragma once

#include "invocation.h"

namespace fb {

int runSyncVerb(Invocation &invocation);

} // namespace fb

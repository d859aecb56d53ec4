// `furrow export`: every listed reminder as one iCalendar file.
#pragma once

#include "invocation.h"

namespace fb {

// FILE, or standard output for "-"; prints how many events a regular file received.
int runExport(Invocation &invocation);

} // namespace fb

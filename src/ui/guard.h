// The one guard every entry point from the event loop runs through.
#pragma once

#include "messages.h"

#include <functional>

namespace fb {

// Runs `work`; any exception it throws is shown as the system's description in the fatal
// message box, and the program then ends with a failure status. Returns false after such
// a failure, so a caller outside the event loop can end at once.
bool runGuarded(Messages &messages, const std::function<void()> &work);

} // namespace fb

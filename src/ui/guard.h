// The one guard every entry point from the event loop runs through.
#pragma once

#include "messages.h"

#include <functional>

namespace fb {

// Runs `work`; any exception it throws is shown as the system's description in the fatal
// message box, and the program then ends with a failure status. Returns false after such
// a failure, so a caller outside the event loop can end at once.
bool runGuarded(Messages &messages, const std::function<void()> &work);

// Runs one of a window's procedures through the guard; after a failure the window closes,
// so that nothing more happens in it while the program ends.
template <typename Window>
bool runWindowEntry(Window &window, Messages &messages, void (Window::*procedure)()) {
    const bool ok = runGuarded(messages, [&window, procedure] { (window.*procedure)(); });
    if (!ok)
        window.close();
    return ok;
}

} // namespace fb

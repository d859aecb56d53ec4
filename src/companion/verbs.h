// The verbs of `furrow`, each a function from its invocation to the exit status.
#pragma once

#include "invocation.h"

#include <span>

namespace fb {

struct Verb {
    const char *name;
    const char *help; // one line, shown by --help, in English
    int (*run)(Invocation &);
};

std::span<const Verb> companionVerbs();
// The verb's line of help in the user's language.
QString verbHelp(const Verb &verb);

} // namespace fb

// Owning handles for what libical hands out, so nothing leaks when an operation throws.
#pragma once

#include <libical/ical.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace fb::ical {

struct ComponentFree {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The text of a component, from libical's own buffer.
inline std::string textOf(icalcomponent *c) {
    std::unique_ptr<char, decltype(&std::free)> text(icalcomponent_as_ical_string_r(c), &std::free);
    return text ? std::string(text.get()) : std::string();
}

} // namespace fb::ical

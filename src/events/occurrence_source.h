// The events folder as the notifier asks it, minute by minute: what changed, and the
// occurrences of some days. Behind it is the index, in a module loaded only when needed.
#pragma once

#include "occurrence.h"

#include <string>
#include <vector>

namespace fb::events {

class OccurrenceSource {
public:
    virtual ~OccurrenceSource() = default;
    // Re-reads what changed; returns the lines that name what newly went wrong ("events/NAME:
    // WHY" for a file newly found bad), each to be told once.
    virtual std::vector<std::string> refresh() = 0;
    // The occurrences in [from, to], in listing order.
    virtual std::vector<Occurrence> occurrences(const Date &from, const Date &to) const = 0;
};

} // namespace fb::events

// The events folder as the notifier asks it, minute by minute: what changed, and the
// occurrences of some days. Behind it is the index, in a module loaded only when needed.
#pragma once

#include "occurrence.h"

#include <optional>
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
    // Records that the user dismissed an alarm of the occurrence (EventsFolder::
    // acknowledgeAlarm); false when nothing was written. Never throws.
    // A number that changes whenever a refresh found that occurrences may differ; none for a
    // source that cannot tell, whose occurrences are asked afresh every time.
    virtual std::optional<unsigned long long> generation() const { return std::nullopt; }
    virtual bool acknowledge(const OccurrenceRef &, int /*alarmIndex*/, long long /*utcSeconds*/) {
        return false;
    }
};

} // namespace fb::events

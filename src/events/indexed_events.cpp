// An index of the events folder answering the notifier.
#include "indexed_events.h"

namespace fb::events {

std::vector<std::string> IndexedEvents::refresh() {
    index_.refresh();
    std::vector<std::string> lines;
    for (const BadFile &bad : index_.newlyBad())
        lines.push_back(badFileLine(bad));
    return lines;
}

std::vector<Occurrence> IndexedEvents::occurrences(const Date &from, const Date &to) const {
    return index_.occurrences(from, to);
}

} // namespace fb::events

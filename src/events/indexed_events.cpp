// An index of the events folder answering the notifier.
#include "indexed_events.h"

namespace fb::events {

std::vector<std::string> IndexedEvents::refresh() {
    if (index_.refresh())
        ++generation_;
    std::vector<std::string> lines;
    for (const BadFile &bad : index_.newlyBad())
        lines.push_back(badFileLine(bad));
    return lines;
}

std::vector<Occurrence> IndexedEvents::occurrences(const Date &from, const Date &to) const {
    return index_.occurrences(from, to);
}

bool IndexedEvents::acknowledge(const OccurrenceRef &ref, int alarmIndex, long long utcSeconds) {
    // A dismissal that cannot be written still ends the alarm here: the notifier remembers it.
    try {
        return index_.folder().acknowledgeAlarm(ref, alarmIndex, utcSeconds);
    } catch (...) {
        return false;
    }
}

} // namespace fb::events

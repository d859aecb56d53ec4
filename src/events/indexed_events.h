// An index of the events folder as an OccurrenceSource.
#pragma once

#include "event_index.h"
#include "occurrence_source.h"

namespace fb::events {

class IndexedEvents final : public OccurrenceSource {
public:
    explicit IndexedEvents(EventIndex &index) : index_(index) {}
    std::vector<std::string> refresh() override;
    std::vector<Occurrence> occurrences(const Date &from, const Date &to) const override;
    bool acknowledge(const OccurrenceRef &ref, int alarmIndex, long long utcSeconds) override;
    std::optional<unsigned long long> generation() const override { return generation_; }

private:
    EventIndex &index_;
    // Starts at 0 and goes up by one each time the index's refresh reports a change, so the
    // notifier can tell that occurrences may differ without asking for them again.
    unsigned long long generation_ = 0;
};

} // namespace fb::events

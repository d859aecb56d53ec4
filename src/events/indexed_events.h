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

private:
    EventIndex &index_;
};

} // namespace fb::events

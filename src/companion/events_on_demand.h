// The events folder for the notifier, its module (libical) loaded only once the folder
// holds events.
#pragma once

#include "events/occurrence_source.h"

#include <memory>
#include <string>

namespace fb {

// Until the events folder of the program folder holds more than hidden files, nothing is
// loaded and there is nothing to list; at the first refresh that finds an event file, the
// events module beside the executable `furrow` is loaded and reads the folder from then on.
// A module that cannot be loaded is told once, and tried again at every refresh.
class EventsOnDemand final : public events::OccurrenceSource {
public:
    EventsOnDemand(std::string executablePath, std::string programFolder);
    std::vector<std::string> refresh() override;
    std::vector<events::Occurrence> occurrences(const Date &from, const Date &to) const override;
    bool acknowledge(const events::OccurrenceRef &ref, int alarmIndex,
                     long long utcSeconds) override;
    std::optional<unsigned long long> generation() const override;

private:
    std::string executablePath_;
    std::string programFolder_;
    std::unique_ptr<events::OccurrenceSource> loaded_;
    bool toldMissing_ = false;
};

} // namespace fb

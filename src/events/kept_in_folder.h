// The events folder as the import and export keep and read whole events.
#pragma once

#include "events_folder.h"
#include "ical/kept_events.h"

namespace fb::events {

// Keeps each event under the file name its UID gives (EventsFolder::fileNameFor), under the
// program folder's change lock, through the hidden-copy replace.
class KeptInFolder : public ical::KeptEvents {
public:
    explicit KeptInFolder(const EventsFolder &folder) : folder_(folder) {}

    Kept keep(std::string_view uid, const std::string &calendar) override;
    // Under one hold of the lock: every new file written to its hidden copy, one flush of
    // them all, then each put in place, then the folder synced once.
    std::vector<Kept> keepAll(const std::vector<Event> &events) override;
    void forEachFile(const std::function<void(const std::string &bytes)> &visit) override;

private:
    const EventsFolder &folder_;
};

// Which version of an event a file holds: the highest SEQUENCE of its VEVENTs, then the
// latest DTSTAMP (UTC, so its digits sort as the instants do).
struct EventVersion {
    long long sequence = 0;
    std::string stamp;
    auto operator<=>(const EventVersion &) const = default;
};
EventVersion versionOf(std::string_view calendar);

} // namespace fb::events

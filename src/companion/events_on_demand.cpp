// Loading the events module when the notifier's events folder first holds events.
#include "events_on_demand.h"

#include "companion_module.h"
#include "invocation.h"

namespace fb {

// Both strings are taken by value and moved into the members, so a caller passing temporaries
// makes no extra copies.
EventsOnDemand::EventsOnDemand(std::string executablePath, std::string programFolder)
    : executablePath_(std::move(executablePath)), programFolder_(std::move(programFolder)) {}

// Nothing is loaded while the folder holds only hidden files, and then the result is empty. A
// failed load returns the reason once, then empty lists at later refreshes. loaded_ stays null
// after a failure, so every refresh tries the module again. Once loaded, each refresh is the
// module's own.
std::vector<std::string> EventsOnDemand::refresh() {
    if (!loaded_) {
        if (!mayHoldEvents(programFolder_))
            return {};
        std::string why;
        loaded_ = eventsSourceByModule(executablePath_, programFolder_, why);
        if (!loaded_) {
            if (toldMissing_)
                return {};
            toldMissing_ = true;
            return {Furrow::tr("cannot read the events folder: %1")
                        .arg(QString::fromStdString(why))
                        .toStdString()};
        }
    }
    return loaded_->refresh();
}

std::vector<events::Occurrence> EventsOnDemand::occurrences(const Date &from,
                                                            const Date &to) const {
    if (!loaded_)
        return {};
    return loaded_->occurrences(from, to);
}

// Before the module is loaded the generation is 0. After it, the module's value plus one, so a
// module reporting 0 gives 1 and a reader caching by generation sees a change. A module with no
// generation gives none.
std::optional<unsigned long long> EventsOnDemand::generation() const {
    if (!loaded_)
        return 0;
    // Loading the module is itself a change from the empty folder before it.
    const std::optional<unsigned long long> loaded = loaded_->generation();
    return loaded ? std::optional<unsigned long long>(*loaded + 1) : std::nullopt;
}

bool EventsOnDemand::acknowledge(const events::OccurrenceRef &ref, int alarmIndex,
                                 long long utcSeconds) {
    return loaded_ && loaded_->acknowledge(ref, alarmIndex, utcSeconds);
}

} // namespace fb

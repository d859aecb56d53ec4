// The entry of the events module: the occurrences a quick `furrow agenda` lists, read with
// libical, which furrow loads only for a program folder that holds events.
#include "companion/companion_module.h"
#include "events/event_index.h"

#include <type_traits>

// Called by `furrow`; the one symbol the module shows.
extern "C" __attribute__((visibility("default"))) bool
furrow_agenda_events(const char *programFolder, const fb::Date *first, const fb::Date *last,
                     std::vector<fb::events::Occurrence> *out) noexcept {
    static_assert(std::is_convertible_v<decltype(&furrow_agenda_events), fb::EventsEntry>);
    // A bad file is the full companion's to tell, and every failure its to word.
    try {
        fb::events::EventsFolder folder(programFolder);
        fb::events::EventIndex index(folder);
        index.refresh();
        if (!index.badFiles().empty())
            return false;
        index.occurrences(*first, *last, *out);
        return true;
    } catch (...) {
        return false;
    }
}

// The entry of the events module, which reads the events folder with libical: the events
// a quick `furrow agenda` lists and `furrow notify` shows. furrow loads it only for a
// program folder that holds events.
#include "companion/companion_module.h"
#include "events/event_index.h"
#include "events/indexed_events.h"

#include <new>
#include <type_traits>

namespace {

// The events folder of one program folder, kept for the whole run of the notifier.
class FolderEvents final : public fb::events::OccurrenceSource {
public:
    explicit FolderEvents(const char *programFolder) : folder_(programFolder) {}
    std::vector<std::string> refresh() override { return indexed_.refresh(); }
    std::vector<fb::events::Occurrence> occurrences(const fb::Date &from,
                                                    const fb::Date &to) const override {
        return indexed_.occurrences(from, to);
    }
    std::optional<unsigned long long> generation() const override { return indexed_.generation(); }
    bool acknowledge(const fb::events::OccurrenceRef &ref, int alarmIndex,
                     long long utcSeconds) override {
        return indexed_.acknowledge(ref, alarmIndex, utcSeconds);
    }

private:
    fb::events::EventsFolder folder_;
    fb::events::EventIndex index_{folder_};
    fb::events::IndexedEvents indexed_{index_};
};

} // namespace

// Called by the quick agenda and the notifier: the events of the program folder, owned by
// the caller; null when even that cannot be made.
extern "C" __attribute__((visibility("default"))) fb::events::OccurrenceSource *
furrow_events_source(const char *programFolder) noexcept {
    static_assert(std::is_convertible_v<decltype(&furrow_events_source), fb::EventsSourceEntry>);
    try {
        return new FolderEvents(programFolder);
    } catch (...) {
        return nullptr;
    }
}

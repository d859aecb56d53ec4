// One expansion per zone definition in a process, shared by every file that carries it.
#include "shared_zones.h"

#include "libical_handle.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace fb::ical {
namespace {

// Far more definitions than any calendar carries; each copy holds some kilobytes once used.
constexpr std::size_t kMaxKept = 512;

struct Kept {
    std::mutex lock;
    std::unordered_map<std::string, icaltimezone *> byText;
};

Kept &kept() {
    // Never destroyed: zones handed out stay valid until the process ends.
    static Kept *k = new Kept;
    return *k;
}

thread_local icalcomponent *sharedWithin = nullptr;

} // namespace

ZonesSharedWithin::ZonesSharedWithin(icalcomponent *calendar) : previous_(sharedWithin) {
    sharedWithin = calendar;
}

ZonesSharedWithin::~ZonesSharedWithin() {
    sharedWithin = previous_;
}

icaltimetype inSharedZone(icaltimetype t, icalcomponent *root) {
    if (t.is_date || !t.zone || icaltime_is_utc(t) || !root || root == sharedWithin)
        return t;
    icaltimezone *own = const_cast<icaltimezone *>(t.zone);
    const char *tzid = icaltimezone_get_tzid(own);
    // Only a zone this file defines: libical's own zones are shared already.
    if (!tzid || icalcomponent_get_timezone(root, tzid) != own)
        return t;
    icalcomponent *definition = icaltimezone_get_component(own);
    if (!definition)
        return t;
    // The text names the TZID too: two definitions of one name that differ stay apart.
    std::string text = textOf(definition);
    Kept &k = kept();
    const std::lock_guard guard(k.lock);
    auto found = k.byText.find(text);
    if (found == k.byText.end()) {
        if (k.byText.size() >= kMaxKept)
            return t;
        icaltimezone *copy = icaltimezone_new();
        if (!copy)
            return t;
        icalcomponent *clone = icalcomponent_new_clone(definition);
        // The copy owns the clone only once it took it.
        if (!clone || !icaltimezone_set_component(copy, clone)) {
            if (clone)
                icalcomponent_free(clone);
            icaltimezone_free(copy, 1);
            return t;
        }
        found = k.byText.emplace(std::move(text), copy).first;
    }
    t.zone = found->second;
    return t;
}

} // namespace fb::ical

// Deciding per event between a day file's reminder, the events folder, and leaving it out.
#include "placement.h"

#include "storage/translatable.h"

#include <map>
#include <optional>

namespace fb::ical {

std::vector<icalcomponent *> EventGroup::components() const {
    std::vector<icalcomponent *> all;
    if (master)
        all.push_back(master);
    all.insert(all.end(), overrides.begin(), overrides.end());
    return all;
}

std::vector<EventGroup> groupByUid(const std::vector<icalcomponent *> &entries) {
    std::vector<EventGroup> groups;
    std::map<std::string, std::size_t> byUid;
    for (icalcomponent *entry : entries) {
        const char *uidText = icalcomponent_get_uid(entry);
        const std::string uid = uidText ? uidText : "";
        const bool event = icalcomponent_isa(entry) == ICAL_VEVENT_COMPONENT;
        const bool changedDate =
            event && icalcomponent_get_first_property(entry, ICAL_RECURRENCEID_PROPERTY);
        std::size_t at = groups.size();
        if (event && !uid.empty()) {
            const auto [found, added] = byUid.emplace(uid, groups.size());
            at = found->second;
            // A second series under one UID is an event of its own: no file holds two.
            if (!added && !changedDate && groups[at].master) {
                at = groups.size();
                found->second = at;
            }
        }
        if (at == groups.size())
            groups.push_back(EventGroup{uid, nullptr, {}});
        if (changedDate)
            groups[at].overrides.push_back(entry);
        else
            groups[at].master = entry;
    }
    return groups;
}

Placement place(const EventGroup &group) {
    const std::vector<icalcomponent *> all = group.components();
    if (all.empty())
        return std::string(FB_TRANSLATE_NOOP("fb::ical", "it has no start date"));
    // Changed dates alone: kept while one of them still takes place.
    if (!group.master) {
        std::optional<std::string> why;
        for (icalcomponent *c : all)
            if (auto whyThis = whyLeftOut(c); !whyThis) {
                why.reset();
                break;
            } else if (!why) {
                why = std::move(whyThis);
            }
        if (why)
            return std::move(*why);
    } else {
        if (auto why = whyLeftOut(group.master))
            return std::move(*why);
        for (icalcomponent *c : group.overrides)
            if (auto why = whyLeftOut(c);
                why && icalcomponent_get_status(c) != ICAL_STATUS_CANCELLED)
                return std::move(*why);
    }
    if (group.master && group.overrides.empty()) {
        Examined examined = examine(group.master);
        if (auto *planned = std::get_if<Planned>(&examined);
            planned && heldExactly(group.master, *planned))
            return std::move(*planned);
    }
    return KeptWhole{summaryOf(all.front())};
}

} // namespace fb::ical

// Deciding per event between a day file's reminder, the events folder, and leaving it out.
#include "placement.h"

#include "storage/translatable.h"

#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>

namespace fb::ical {
namespace {

// Whether the UID is one the export gives a day file's reminder ("12-14-3-0@furrowbook"):
// imported again, the reminder is found already there or gets its place's UID.
bool exportsOwnUid(std::string_view uid) {
    constexpr std::string_view kOwn = "@furrowbook";
    if (!uid.ends_with(kOwn))
        return false;
    uid.remove_suffix(kOwn.size());
    int numbers = 0;
    bool digit = false;
    for (const char c : uid) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else if (c == '-' && digit) {
            ++numbers;
            digit = false;
        } else {
            return false;
        }
    }
    return digit && numbers == 3;
}

bool hasParameters(icalproperty *p) {
    return icalproperty_count_parameters(p) > 0;
}

// The alarm the export adds to a timed reminder: shown at its start, with its text.
bool isExportsAlarm(icalcomponent *alarm, icalcomponent *event) {
    if (icalcomponent_isa(alarm) != ICAL_VALARM_COMPONENT ||
        icalcomponent_get_first_component(alarm, ICAL_ANY_COMPONENT) ||
        icalcomponent_get_dtstart(event).is_date)
        return false;
    const char *summary = icalcomponent_get_summary(event);
    int seen = 0;
    for (icalproperty *p = icalcomponent_get_first_property(alarm, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(alarm, ICAL_ANY_PROPERTY), ++seen) {
        switch (icalproperty_isa(p)) {
        case ICAL_ACTION_PROPERTY:
            if (icalproperty_get_action(p) != ICAL_ACTION_DISPLAY)
                return false;
            break;
        case ICAL_TRIGGER_PROPERTY: {
            const icaltriggertype trigger = icalproperty_get_trigger(p);
            if (!icaltime_is_null_time(trigger.time) ||
                icaldurationtype_as_int(trigger.duration) != 0 || hasParameters(p))
                return false;
            break;
        }
        case ICAL_DESCRIPTION_PROPERTY: {
            const char *text = icalproperty_get_description(p);
            if (!text || !summary || std::strcmp(text, summary) != 0)
                return false;
            break;
        }
        default:
            return false;
        }
    }
    return seen == 3;
}

bool isEmptyText(icalproperty *p) {
    const char *value = icalproperty_get_value_as_string(p);
    return !hasParameters(p) && (!value || !*value);
}

// Whether the alarm rings here as the day file's reminder does, at its start, or is one this
// calendar never rings (mail, a program): a synced reminder's alarm kept only in the server's
// copy would otherwise ring at the wrong minute, or not at all on an all-day event.
bool ringsAsTheReminder(icalcomponent *alarm, icalcomponent *event) {
    if (icalcomponent_isa(alarm) != ICAL_VALARM_COMPONENT)
        return false;
    icalproperty *action = icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY);
    if (!action || (icalproperty_get_action(action) != ICAL_ACTION_DISPLAY &&
                    icalproperty_get_action(action) != ICAL_ACTION_AUDIO))
        return true;
    if (icalcomponent_get_dtstart(event).is_date ||
        icalcomponent_get_first_property(alarm, ICAL_REPEAT_PROPERTY))
        return false;
    icalproperty *trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
    if (!trigger || hasParameters(trigger))
        return false;
    const icaltriggertype when = icalproperty_get_trigger(trigger);
    return icaltime_is_null_time(when.time) && icaldurationtype_as_int(when.duration) == 0;
}

bool everyAlarmRingsAsTheReminder(icalcomponent *event) {
    for (icalcomponent *c = icalcomponent_get_first_component(event, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(event, ICAL_ANY_COMPONENT))
        if (!ringsAsTheReminder(c, event))
            return false;
    return true;
}

// Whether the reminder's export gives back every property and alarm of the event: what a
// day file holds, what the export writes of it, and bookkeeping that every writer renews.
bool nothingElseLost(icalcomponent *event) {
    for (icalcomponent *c = icalcomponent_get_first_component(event, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(event, ICAL_ANY_COMPONENT))
        if (!isExportsAlarm(c, event))
            return false;
    const icaltimetype start = icalcomponent_get_dtstart(event);
    // Worked out before the walk: libical finds the end with the component's one property
    // cursor, the walk's own, and a second DURATION or DTEND would send the walk back to the
    // first for ever.
    const bool endsAtStart =
        start.is_date || icaltime_compare(icalcomponent_get_dtend(event), start) == 0;
    bool endSeen = false;
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(p)) {
        case ICAL_UID_PROPERTY:
            if (!exportsOwnUid(icalproperty_get_uid(p)))
                return false;
            break;
        case ICAL_DTSTAMP_PROPERTY:
        case ICAL_CREATED_PROPERTY:
        case ICAL_LASTMODIFIED_PROPERTY:
        case ICAL_SEQUENCE_PROPERTY:
        case ICAL_TRANSP_PROPERTY:
        case ICAL_DTSTART_PROPERTY:
        case ICAL_RRULE_PROPERTY: // examine has let only a plain yearly rule through
            break;
        case ICAL_SUMMARY_PROPERTY:
            if (hasParameters(p))
                return false;
            break;
        case ICAL_DTEND_PROPERTY:
        case ICAL_DURATION_PROPERTY:
            // An all-day event's one day is checked by heldExactly; a timed one has no end.
            // libical reads the first end of several; the others would be lost.
            if (!endsAtStart || endSeen)
                return false;
            endSeen = true;
            break;
        case ICAL_STATUS_PROPERTY:
            if (icalproperty_get_status(p) != ICAL_STATUS_CONFIRMED)
                return false;
            break;
        case ICAL_CLASS_PROPERTY:
            if (icalproperty_get_class(p) != ICAL_CLASS_PUBLIC)
                return false;
            break;
        case ICAL_DESCRIPTION_PROPERTY:
        case ICAL_LOCATION_PROPERTY:
            if (!isEmptyText(p))
                return false;
            break;
        case ICAL_XLICERROR_PROPERTY:
            // libical's note of a property it removed for an empty value ("DESCRIPTION:",
            // as some calendars write every unused field): nothing of the event was there.
            if (const char *why = icalproperty_get_xlicerror(p);
                !why || !std::string_view(why).starts_with("No value for "))
                return false;
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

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

Placement place(const EventGroup &group, Beside beside) {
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
            planned && heldExactly(group.master, *planned) &&
            (beside == Beside::serverCopy ? everyAlarmRingsAsTheReminder(group.master)
                                          : nothingElseLost(group.master)))
            return std::move(*planned);
    }
    return KeptWhole{summaryOf(all.front())};
}

} // namespace fb::ical

// The zone a TZID parameter names: the file's own VTIMEZONE, libical's zones, Windows names.
#include "zone_lookup.h"

#include <unicode/ucal.h>
#include <unicode/ustring.h>

#include <map>
#include <mutex>

namespace fb::ical {

// Converts the name to UTF-16 for ICU, asks ICU for its zone ID, and converts the answer back to
// UTF-8. Any failure along the way, including bytes that are not valid UTF-8, gives an empty
// string.
std::string ianaOfWindowsName(const std::string &windowsName) {
    // A name of a few dozen letters at most; anything longer is no Windows name.
    if (windowsName.empty() || windowsName.size() > 128)
        return {};
    // At most 128 bytes of UTF-8 never make more than 128 UTF-16 units, so 256 units always leave
    // room.
    UChar windows[256];
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(windows, 256, &length, windowsName.data(),
                  static_cast<int32_t>(windowsName.size()), &status);
    if (U_FAILURE(status))
        return {};
    UChar iana[128];
    // The zone of the world region "001": CLDR's one zone for the name.
    const int32_t found =
        ucal_getTimeZoneIDForWindowsID(windows, length, "001", iana, 128, &status);
    // ICU answers zero when the Windows name has no zone for that region.
    if (U_FAILURE(status) || found <= 0)
        return {};
    char out[256];
    int32_t outLength = 0;
    u_strToUTF8(out, sizeof out, &outLength, iana, found, &status);
    if (U_FAILURE(status))
        return {};
    return std::string(out, static_cast<std::size_t>(outLength));
}

namespace {

// First tries the name as a TZID in libical's own form, then as a plain location such as
// "Europe/Berlin".
icaltimezone *builtinNamed(const char *tzid) {
    if (icaltimezone *z = icaltimezone_get_builtin_timezone_from_tzid(tzid))
        return z;
    return icaltimezone_get_builtin_timezone(tzid);
}

// Windows names looked up once per process: ICU opens its data for each.
icaltimezone *builtinOfWindowsName(const std::string &name) {
    // Each answer is kept, including an empty one, so a name ICU does not know is not looked up
    // again.
    static std::mutex lock;
    static std::map<std::string, std::string> known;
    std::string iana;
    {
        std::lock_guard<std::mutex> hold(lock);
        auto at = known.find(name);
        if (at == known.end()) {
            // Clearing the whole map bounds its size when many different names arrive, at the cost
            // of looking the common ones up again.
            if (known.size() > 1000)
                known.clear();
            // The ICU lookup runs while the lock is held, so a second thread asking at the same
            // time waits for it.
            at = known.emplace(name, ianaOfWindowsName(name)).first;
        }
        iana = at->second;
    }
    return iana.empty() ? nullptr : icaltimezone_get_builtin_timezone(iana.c_str());
}

} // namespace

// Walking up the parents lets a property of an event find a VTIMEZONE that sits beside the event
// in its VCALENDAR. The file's own definitions win over libical's zones, and Windows names are
// tried last. An empty or null TZID finds nothing.
icaltimezone *zoneNamed(icalcomponent *from, const char *tzid) {
    if (!tzid || !*tzid)
        return nullptr;
    for (icalcomponent *c = from; c; c = icalcomponent_get_parent(c))
        if (icaltimezone *z = icalcomponent_get_timezone(c, tzid))
            return z;
    if (icaltimezone *z = builtinNamed(tzid))
        return z;
    return builtinOfWindowsName(tzid);
}

icaltimezone *zoneOfProperty(icalcomponent *event, icalproperty *property) {
    if (!property)
        return nullptr;
    icalparameter *tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    return tzid ? zoneNamed(event, icalparameter_get_tzid(tzid)) : nullptr;
}

namespace {

// Finds the observance with the earliest DTSTART and gives it TZOFFSETFROM equal to its
// TZOFFSETTO. For example, an earliest STANDARD observance with +0200 from and +0100 to ends up
// with +0100 for both. Observances without a usable DTSTART are passed over; if none remains, the
// zone is left unchanged.
void settleZone(icalcomponent *zone) {
    icalcomponent *earliest = nullptr;
    icaltimetype earliestStart = icaltime_null_time();
    for (icalcomponent *o = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); o;
         o = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(o);
        if (kind != ICAL_XSTANDARD_COMPONENT && kind != ICAL_XDAYLIGHT_COMPONENT)
            continue;
        icalproperty *start = icalcomponent_get_first_property(o, ICAL_DTSTART_PROPERTY);
        if (!start)
            continue;
        const icaltimetype t = icalproperty_get_dtstart(start);
        if (icaltime_is_null_time(t))
            continue;
        if (!earliest || icaltime_compare(t, earliestStart) < 0) {
            earliest = o;
            earliestStart = t;
        }
    }
    if (!earliest)
        return;
    icalproperty *from = icalcomponent_get_first_property(earliest, ICAL_TZOFFSETFROM_PROPERTY);
    icalproperty *to = icalcomponent_get_first_property(earliest, ICAL_TZOFFSETTO_PROPERTY);
    if (from && to)
        icalproperty_set_tzoffsetfrom(from, icalproperty_get_tzoffsetto(to));
}

void settleCalendar(icalcomponent *calendar) {
    for (icalcomponent *z = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
         z; z = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT))
        settleZone(z);
}

} // namespace

// The root is either one VCALENDAR or a component that holds several of them.
void settleEarliestOffsets(icalcomponent *root) {
    if (!root)
        return;
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        settleCalendar(root);
        return;
    }
    for (icalcomponent *c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
        settleCalendar(c);
}

} // namespace fb::ical

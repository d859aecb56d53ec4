// The events a program folder keeps whole (its events folder), as the import and export see it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fb::ical {

// Implemented over the events folder by the layer that owns it, so this library stays below it.
class KeptEvents {
public:
    enum class Kept {
        Added,
        Replaced,     // a newer version of the event (SEQUENCE, then DTSTAMP) took its place
        AlreadyThere, // the same version, or a newer one, is kept already
    };

    virtual ~KeptEvents() = default;
    // Keeps the event with this UID as `calendar`, one VCALENDAR with its VEVENTs and the
    // VTIMEZONEs they use. Throws StorageError when the file cannot be written.
    virtual Kept keep(std::string_view uid, const std::string &calendar) = 0;
    // One event to keep: its UID and its calendar, as keep() takes them.
    struct Event {
        std::string uid;
        std::string calendar;
    };
    // Keeps each of `events` as keep() does, as one change: when it returns, every file it
    // wrote is on the device, and a failure (StorageError) leaves each file as it was or as
    // it was to be, never half written. The outcomes are in the order of `events`. This one
    // keeps them one by one.
    virtual std::vector<Kept> keepAll(const std::vector<Event> &events) {
        std::vector<Kept> kept;
        kept.reserve(events.size());
        for (const Event &e : events)
            kept.push_back(keep(e.uid, e.calendar));
        return kept;
    }
    // Calls `visit` with the bytes of every kept file, in the order of their names.
    virtual void forEachFile(const std::function<void(const std::string &bytes)> &visit) = 0;
};

} // namespace fb::ical

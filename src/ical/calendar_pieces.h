// The events and time zones of a calendar text as written, for keeping an event byte for byte.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fb::ical {

// Splits a calendar text into the VEVENTs and VTIMEZONEs directly inside its VCALENDARs, in
// file order, each as its lines stand in the text (folding kept), every line ended with
// CR LF whatever the text ended it with. libical reads the same events in the same order,
// so the nth VEVENT here is the nth VEVENT libical finds.
class CalendarPieces {
public:
    explicit CalendarPieces(std::string_view text);

    const std::vector<std::string> &events() const { return events_; }

    struct Zone {
        std::string tzid;
        std::string text;
    };
    const std::vector<Zone> &zones() const { return zones_; }

private:
    std::vector<std::string> events_;
    std::vector<Zone> zones_;
};

// The TZIDs the properties of the text name (";TZID=..." parameters), each once, in order.
std::vector<std::string> zonesNamedIn(std::string_view componentText);

// Whether a content line is of the property `name` (given in capitals) whatever the case it
// is written in: the name, then ';' or ':'.
bool isPropertyLine(std::string_view line, std::string_view name);

// Where an unfolded content line's value begins: its first ':' outside a quoted parameter
// value, or the line's length when it has none.
std::size_t valueColonOf(std::string_view line);

// Whether `accept` takes the value of one of a piece's `name` property lines, tried in the
// piece's order (lines ended by CR LF as CalendarPieces keeps them; a folded value as its
// first line holds it). A line without a value is passed over.
bool anyPropertyValue(std::string_view piece, std::string_view name,
                      const std::function<bool(std::string_view value)> &accept);

} // namespace fb::ical

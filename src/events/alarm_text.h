// The alarm values of an event's text: TRIGGER and DURATION, and the display alarm we write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fb::events {

// A TRIGGER's value for an alarm `minutes` before the start: "-PT15M", "-PT1H", "-P2D",
// "PT0S" at the start.
std::string triggerBefore(int minutes);
// A display alarm's VALARM, `minutes` before the start, saying `text`.
std::string alarmBlock(int minutes, std::string_view text);

// Seconds of an iCalendar DURATION value ("-PT15M", "P1DT2H", "-P1W"); none when it is not
// one.
std::optional<long long> durationSeconds(std::string_view value);

} // namespace fb::events

// Reading a number typed by a user or left in a record by another program.
#pragma once

#include <optional>
#include <string_view>

namespace fb {

// The text, trimmed of spaces, read as an optional sign, one or more digits and optionally
// a '.' followed by one or more digits. Anything else (blank, letters, exponents, tabs,
// NULs, a bare '.') is not a number. The decimal point is always '.', whatever the locale.
std::optional<double> readNumber(std::string_view text);

// The same reading, kept only when the value is a whole number within int's range.
std::optional<int> readWholeNumber(std::string_view text);

// The minutes since midnight of a stored time such as "9:05" or " 7:5": an hour 0-23 and a
// minute 0-59 around one ':'. Anything else ("7.5:0", "24:00", blank) is no time at all.
std::optional<int> minuteOfDay(std::string_view storedTime);

} // namespace fb

// Reading the hour and minute boxes as decimal numbers.
#pragma once

#include <optional>
#include <string_view>

namespace fb {

// The text, with its outer spaces trimmed, read as an optional sign, one or more digits,
// and optionally a '.' followed by one or more digits. Anything else ("", ".", "5.", ".5",
// "1e3", "0x10", "1,5", inner spaces) is not a number and yields nothing.
std::optional<double> readDecimalNumber(std::string_view text);

} // namespace fb

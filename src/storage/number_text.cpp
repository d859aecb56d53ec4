// Reading numbers from text.
#include "number_text.h"

#include "fields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace fb {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves past a run of digits; returns how many there were.
std::size_t skipDigits(std::string_view text, std::size_t &at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at - start;
}

} // namespace

std::optional<double> readNumber(std::string_view text) {
    const std::string_view t = trimSpaces(text);
    std::size_t at = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '+' || t[0] == '-'))
        ++at;
    const std::size_t digitsStart = at;
    const std::size_t whole = skipDigits(t, at);
    if (whole == 0)
        return std::nullopt;
    const bool wholeIsZero =
        t.substr(digitsStart, whole).find_first_not_of('0') == std::string_view::npos;
    if (at < t.size() && t[at] == '.') {
        ++at;
        if (skipDigits(t, at) == 0)
            return std::nullopt;
    }
    if (at != t.size())
        return std::nullopt;

    // from_chars takes no '+' and reads the digits without the locale's decimal point.
    const std::string_view magnitude = t.substr(digitsStart);
    double value = 0;
    const auto result =
        std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too many digits for a double: a huge whole part is huge, a zero one is nearly 0.
        value = wholeIsZero ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<int> readWholeNumber(std::string_view text) {
    const std::optional<double> value = readNumber(text);
    if (!value || *value != std::floor(*value) || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<int> minuteOfDay(std::string_view storedTime) {
    const auto colon = storedTime.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const auto hour = readWholeNumber(storedTime.substr(0, colon));
    const auto minute = readWholeNumber(storedTime.substr(colon + 1));
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59)
        return std::nullopt;
    return *hour * 60 + *minute;
}

} // namespace fb

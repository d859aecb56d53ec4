// Reading the hour and minute boxes as decimal numbers.
#include "decimal_number.h"

#include "storage/fields.h"

#include <charconv>
#include <limits>

namespace fb {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves `at` past a run of digits; returns whether there was at least one.
bool skipDigits(std::string_view text, std::size_t &at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at > start;
}

} // namespace

std::optional<double> readDecimalNumber(std::string_view text) {
    text = trimSpaces(text);
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t digitsStart = at;
    if (!skipDigits(text, at))
        return std::nullopt;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!skipDigits(text, at))
            return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;

    // The shape is checked above, so from_chars sees only digits and one point; it takes
    // no '+' of its own, hence the sign is applied here.
    double value = 0;
    const std::string_view digits = text.substr(digitsStart);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                        std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Still a number, only beyond a double: huge when its whole part is not zero,
        // else too close to zero to tell from it.
        const std::string_view whole = digits.substr(0, digits.find('.'));
        value = whole.find_first_not_of('0') == std::string_view::npos
                    ? 0.0
                    : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

} // namespace fb

// Reading hour and minute text as decimal numbers.
#include "mainwindow/decimal_number.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace fb {
namespace {

// value is nullopt for text that must be refused.
struct NumberCase {
    std::string text;
    std::optional<double> value;
};

// Accepted: surrounding spaces, one optional sign, digits, and a point only when digits stand on
// both sides of it. A tab, an inner space, an exponent, hex, a comma and letters are refused.
// Overflow is not refused: 400 nines read as infinity, and a digit 400 places after the point
// reads as 0.0.
TEST(DecimalNumber, ReadsOnlySignDigitsAndOneFraction) {
    const double huge = std::numeric_limits<double>::infinity();
    const NumberCase cases[] = {
        {"0", 0.0},
        {"23", 23.0},
        {"00", 0.0},
        {"23.5", 23.5},
        {"-1", -1.0},
        {"+7", 7.0},
        {"  9 ", 9.0},
        {"059.99", 59.99},
        {"-0.5", -0.5},
        {std::string(400, '9'), huge},
        {"0." + std::string(400, '0') + "1", 0.0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"5.", std::nullopt},
        {".5", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1 2", std::nullopt},
        {"- 1", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"1,5", std::nullopt},
        {"ten", std::nullopt},
        {"\t9", std::nullopt},
        {"9h", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"\xD9\xA3", std::nullopt}, // an Arabic-Indic digit three
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(c.text);
        // Optionals compare equal when both are empty or both hold equal values; infinity equals
        // infinity, so the overflow case passes.
        EXPECT_EQ(readDecimalNumber(c.text), c.value);
    }
}

} // namespace
} // namespace fb

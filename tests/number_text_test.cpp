// Reading numbers from text typed by the user or left by the companion program.
#include "storage/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fb {
namespace {

// One row of the table: a name for the failure trace, the text to read, and the expected result,
// where nullopt means the text is refused.
struct NumberCase {
    const char *name;
    std::string text;
    std::optional<double> value;
};

// The accepted shape is optional spaces around the number, at most one sign directly before the
// digits, and a decimal point only with digits on both sides; tabs and NUL bytes are not padding
// but foreign characters.
TEST(ReadNumber, ReadsOnlySignDigitsAndOneDecimalPart) {
    const NumberCase cases[] = {
        {"digit", "1", 1.0},
        {"spaces around", "  1 ", 1.0},
        {"leading zeros", "007", 7.0},
        {"plus sign", "+1", 1.0},
        {"minus sign", "-12", -12.0},
        {"decimal part", "1.0", 1.0},
        {"fraction", "2.25", 2.25},
        {"negative zero", "-0", 0.0},
        {"empty", "", std::nullopt},
        {"blank", "   ", std::nullopt},
        {"letters", "one", std::nullopt},
        {"trailing letter", "1x", std::nullopt},
        {"inner space", "1 2", std::nullopt},
        {"bare sign", "-", std::nullopt},
        {"two signs", "+-1", std::nullopt},
        {"space after sign", "- 1", std::nullopt},
        {"point without decimals", "1.", std::nullopt},
        {"point without whole part", ".5", std::nullopt},
        {"two points", "1.2.3", std::nullopt},
        {"comma", "1,5", std::nullopt},
        {"exponent", "1e3", std::nullopt},
        {"hexadecimal", "0x1", std::nullopt},
        {"infinity word", "inf", std::nullopt},
        {"tab is not trimmed", "\t1", std::nullopt},
        {"NUL padding is not trimmed", std::string("1\0\0", 3), std::nullopt},
    };
    for (const NumberCase &c : cases) {
        // Without the trace, a failure inside the loop would report only the shared EXPECT line,
        // not which row failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readNumber(c.text), c.value);
    }
}

TEST(ReadNumber, MoreDigitsThanADoubleHoldsStillReadAsANumber) {
    // Four hundred nines are far past the largest double (about 1.8e308), so the read overflows to
    // infinity instead of being refused; likewise a 1 after 400 decimal zeros underflows to 0.0.
    const std::string huge(400, '9');
    ASSERT_TRUE(readNumber(huge).has_value());
    EXPECT_TRUE(std::isinf(*readNumber(huge)));
    EXPECT_EQ(readNumber("0." + std::string(400, '0') + "1"), 0.0);
}

// A decimal part is allowed when it is zero ("3.0" gives 3), and eleven nines read as a number but
// are refused as out of range.
TEST(ReadWholeNumber, KeepsOnlyWholeValuesWithinRange) {
    EXPECT_EQ(readWholeNumber(" 05 "), 5);
    EXPECT_EQ(readWholeNumber("3.0"), 3);
    EXPECT_EQ(readWholeNumber("-2"), -2);
    EXPECT_EQ(readWholeNumber("3.5"), std::nullopt);
    EXPECT_EQ(readWholeNumber("99999999999"), std::nullopt);
    EXPECT_EQ(readWholeNumber("March"), std::nullopt);
}

} // namespace
} // namespace fb

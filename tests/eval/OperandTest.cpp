// ParseOperand and the decimal text written back.
#include "Evaluator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// A hex row gives its value as the signed reading of the 32 bits, so $FFFFFFFF stands beside -1.
struct Conversion {
    std::string text;
    std::int32_t value;
};

// Spaces may lead, then at most one sign, then decimal digits or a hex mark with digits of either
// case. Negating $80000000 gives 2^32 - 2^31 = 2^31, the same bits, so the value stays the
// minimum.
TEST(ParseOperand, Converts) {
    const std::vector<Conversion> cases = {
        {"007", 7},
        {"  12", 12},
        {"0", 0},
        {"-0", 0},
        {"+5", 5},
        {"-5", -5},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"00000000000000000000002147483647", 2147483647},
        {"$1f", 31},
        {"x1F", 31},
        {"X1f", 31},
        {"0x1f", 31},
        {"0X1f", 31},
        {"$FFFFFFFF", -1},
        {"$80000000", std::numeric_limits<std::int32_t>::min()},
        {"$7fffffff", 2147483647},
        // Leading zeros are not significant: still eight digits.
        {"$000000000FFFFFFFF", -1},
        // A '-' negates the 32 bits with wrap-around.
        {"-$1", -1},
        {"-$FFFFFFFF", 1},
        {"-$80000000", std::numeric_limits<std::int32_t>::min()},
        {"+$A", 10},
        {" -x10", -16},
    };
    for (const Conversion& c : cases) {
        // The quotes make leading spaces visible in a failure message.
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(ParseOperand(c.text), c.value);
    }
}

// Decimals fail one past either end of the range, while hex fails at a ninth significant digit.
// Spaces count only in front of the sign: "12 " and "- 5" both fail, and so does a leading tab.
TEST(ParseOperand, Rejects) {
    const std::vector<std::string> cases = {
        "",           "   ",  "12 ", "2147483648", "-2147483649", "99999999999999999999",
        "$100000000", "$",    "0x",  "x",          "-",           "+",
        "-$",         "3^2",  "4)",  "(4",         "1.5",         "1E20",
        "--5",        "+-5",  "- 5", "\t5",        "5\r",         "$1g",
        "00x1",       "0x-1", "1 2", "1+1",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE("'" + text + "'");
        EXPECT_THROW(ParseOperand(text), EvalError);
    }
}

// The shortest form, and it converts back to the same value.
TEST(DecimalText, ShortestFormConvertsBack) {
    // The exact texts pin the shortest form; the round trip below would also accept "007" for 7.
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(24), "24");
    EXPECT_EQ(DecimalText(-7), "-7");
    EXPECT_EQ(DecimalText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    // The minimum is written as a subtraction because 2147483648 does not fit an int, and a wider
    // element would break the list's single type.
    for (std::int32_t v : {0, 1, -1, 1000, -99999, 2147483647, -2147483647 - 1}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(ParseOperand(DecimalText(v)), v);
    }
}

} // namespace
} // namespace quorvel

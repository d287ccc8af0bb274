// The three scanners and the split around one operator: AnyFirstPos of the
// evaluator and the plain rewriter's own.
#include "EvalInternal.h"
#include "PlainRewriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

using plain::AnyFirstF;
using plain::AnyLastPos;
using plain::Split;
using plain::SplitAtOperator;

std::string Zeros(std::size_t n) {
    return std::string(n, '0');
}

struct ScanCase {
    std::string text;
    int firstPos;
    int lastPos;
    char firstF;
};

TEST(Scanner, FindsFirstAndLastOperator) {
    const std::vector<ScanCase> cases = {
        {"", 200, 0, '-'},
        {"12+3-4", 3, 5, '+'},
        {"2^3", 200, 0, '-'},
        {"(1)", 200, 0, '-'},
        {"7", 200, 0, '-'},
        {"-", 1, 1, '-'},
        {"1*2/3", 2, 4, '*'},
        {"1/2*3", 2, 4, '/'},
        {"1+2-3", 2, 4, '+'},
        {"1-2+3", 2, 4, '-'},
        {Zeros(197) + "1+1", 199, 199, '+'},
        // An operator at byte 200 or later, with none before it, is not seen.
        {Zeros(198) + "1+1", 200, 200, '-'},
        {Zeros(249) + "+1", 200, 250, '-'},
        {Zeros(197) + "1+1-1", 199, 201, '+'},
    };
    for (const ScanCase& c : cases) {
        SCOPED_TRACE("text of " + std::to_string(c.text.size()) +
                     " bytes: " + c.text.substr(0, 40));
        EXPECT_EQ(AnyFirstPos(c.text), c.firstPos);
        EXPECT_EQ(AnyLastPos(c.text), c.lastPos);
        EXPECT_EQ(AnyFirstF(c.text), c.firstF);
    }
}

// AnyFirstF counts a missing operator as 200 but a present one at its real
// position, so beyond byte 200 an absent operator can win over present ones.
TEST(Scanner, AnyFirstFBeyondTheScanLimit) {
    EXPECT_EQ(AnyFirstF(Zeros(250) + "*1"), '-');
    EXPECT_EQ(AnyFirstF(Zeros(250) + "*1-1"), '+');
    EXPECT_EQ(AnyFirstF(Zeros(250) + "-1*1"), '+');
    EXPECT_EQ(AnyFirstF(Zeros(250) + "-1*1+1/1"), '-');
    EXPECT_EQ(AnyFirstF(Zeros(150) + "*1-1"), '*');
    EXPECT_EQ(AnyFirstF("1/2*3-4+5"), '/');
}

struct SplitCase {
    std::string text;
    int k;
    Split expected;
};

// Splits around the nearest operators that the scan finds.
TEST(Scanner, SplitsAtTheNearestOperators) {
    const std::vector<SplitCase> cases = {
        {"2+3*4", 4, {"2+", "3", "4", ""}},
        {"8/2/2", 2, {"", "8", "2", "/2"}},
        {"1-2^3*4", 4, {"1-", "2", "3", "*4"}},
        {"2^3^2", 2, {"", "2", "3^2", ""}},
        {"-7", 1, {"", "", "7", ""}},
        {"3+", 2, {"", "3", "", ""}},
        {"1+2*3-4*5", 6, {"1+2*", "3", "4", "*5"}},
        // The character at k need not be an operator.
        {"1+2*3-4*5", 7, {"1+2*3-", "", "", "*5"}},
        // The right operand runs on to the next operator seen in 199 bytes.
        {"2*" + Zeros(198) + "3+1", 2, {"", "2", Zeros(198) + "3+1", ""}},
        {"2*" + Zeros(197) + "3+1", 2, {"", "2", Zeros(197) + "3", "+1"}},
        // The left operand has no such limit.
        {"1+" + Zeros(300) + "2*3", 304, {"1+", Zeros(300) + "2", "3", ""}},
        // Positions outside the text give empty pieces.
        {"12", 5, {"", "12", "", ""}},
        {"", 1, {"", "", "", ""}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40) + " at " + std::to_string(c.k));
        const Split s = SplitAtOperator(c.text, c.k);
        EXPECT_EQ(s.prefix, c.expected.prefix);
        EXPECT_EQ(s.left, c.expected.left);
        EXPECT_EQ(s.right, c.expected.right);
        EXPECT_EQ(s.suffix, c.expected.suffix);
    }
}

TEST(Scanner, SplitPiecesRebuildTheText) {
    const std::string text = "12+3^4*56/7-8";
    for (int k = 1; k <= static_cast<int>(text.size()); ++k) {
        SCOPED_TRACE(k);
        const Split s = SplitAtOperator(text, k);
        EXPECT_EQ(s.prefix + s.left + text[static_cast<std::size_t>(k - 1)] + s.right + s.suffix,
                  text);
    }
}

} // namespace
} // namespace quorvel

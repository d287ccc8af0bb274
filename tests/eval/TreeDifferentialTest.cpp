// The rewriting evaluator against a tree evaluator on random well-formed
// expressions of decimal numbers. On such expressions the two must agree:
// every group stands between operators (so no digits are joined), no operand
// comes near 199 bytes, and a negative value fails in both, whether as an
// intermediate value of the tree or as a '-' written back into the text.
#include "Evaluator.h"
#include "PlainRewriter.h"
#include "TreeEvaluator.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace quorvel {
namespace {

class ExpressionGenerator {
  public:
    explicit ExpressionGenerator(std::uint32_t seed) : random_(seed) {}

    std::string Expression(int depth) {
        std::string text = Term(depth);
        const int terms = Pick(0, 3);
        for (int i = 0; i < terms; ++i) {
            // Fewer differences: most of them go below zero and fail.
            text += Chance(6) ? '-' : '+';
            text += Term(depth);
        }
        return text;
    }

  private:
    std::string Term(int depth) {
        std::string text = Power(depth);
        const int factors = Pick(0, 2);
        for (int i = 0; i < factors; ++i) {
            text += Chance(2) ? '*' : '/';
            text += Power(depth);
        }
        return text;
    }

    // Mostly single primaries; some powers, and now and then a chain of two
    // powers, which must fail.
    std::string Power(int depth) {
        std::string text = Primary(depth);
        if (Chance(5)) {
            // Small exponents mostly, so that some powers stay in range.
            text += '^' + (Chance(3) ? Primary(depth) : std::to_string(Pick(0, 4)));
            if (Chance(8)) {
                text += '^' + Primary(depth);
            }
        }
        return text;
    }

    std::string Primary(int depth) {
        if (depth > 0 && Chance(4)) {
            return '(' + Expression(depth - 1) + ')';
        }
        return Number();
    }

    std::string Number() {
        switch (Pick(0, 29)) {
        case 0:
            return "0" + std::to_string(Pick(0, 99)); // a leading zero is no octal mark
        case 1:
            return std::to_string(Pick(0, 2147483647));
        case 2: {
            static constexpr const char* Edges[] = {"2147483647", "2147483648", "65536", "65537",
                                                    "50000",      "46341",      "0",     "1"};
            return Edges[Pick(0, 7)];
        }
        case 3:
            return std::to_string(Pick(0, 99999));
        default:
            return std::to_string(Pick(0, 13));
        }
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int oneIn) { return Pick(1, oneIn) == 1; }

    std::mt19937 random_;
};

std::optional<std::int32_t> Outcome(std::int32_t (*evaluate)(const std::string&),
                                    const std::string& text) {
    try {
        return evaluate(text);
    } catch (const EvalError&) {
        return std::nullopt;
    }
}

TEST(TreeDiff, RewritingAgreesWithTheTree) {
    ExpressionGenerator generator(20240611);
    const int cases = 5000;
    int values = 0;
    for (int i = 0; i < cases; ++i) {
        const std::string text = generator.Expression(3);
        SCOPED_TRACE(text);
        const std::optional<std::int32_t> expected = test::TreeEvaluate(text);
        ASSERT_EQ(Outcome(TotalCompute, text), expected);
        ASSERT_EQ(Outcome(plain::TotalCompute, text), expected);
        values += expected ? 1 : 0;
    }
    // The comparison means little if nearly everything fails.
    EXPECT_GT(values, cases / 5);
}

// The tree itself, on cases worked by hand.
TEST(TreeDiff, TreeEvaluatorFollowsRules) {
    EXPECT_EQ(test::TreeEvaluate("2+3*4"), 14);
    EXPECT_EQ(test::TreeEvaluate("8/(3-8/3)"), 8);
    EXPECT_EQ(test::TreeEvaluate("2^3*2^2"), 32);
    EXPECT_EQ(test::TreeEvaluate("(2^3)^2"), 64);
    EXPECT_EQ(test::TreeEvaluate("65537*65537"), 131073);
    EXPECT_EQ(test::TreeEvaluate("0^0"), 1);
    EXPECT_EQ(test::TreeEvaluate("2^3^2"), std::nullopt);
    EXPECT_EQ(test::TreeEvaluate("1-2+25"), std::nullopt);
    EXPECT_EQ(test::TreeEvaluate("50000*50000"), std::nullopt);
    EXPECT_EQ(test::TreeEvaluate("5/0"), std::nullopt);
    EXPECT_EQ(test::TreeEvaluate("2^31"), std::nullopt);
}

} // namespace
} // namespace quorvel

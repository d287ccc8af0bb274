// The fast evaluator against the plain rewriter on random texts, well-formed
// or not: long operands across the 199-byte scan limit, hexadecimal marks,
// spaces, stray parentheses, '^' chains and values that come out negative.
#include "EvalInternal.h"
#include "PlainRewriter.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace quorvel {
namespace {

template <typename Evaluate>
std::optional<std::int32_t> Outcome(Evaluate evaluate, const std::string& text) {
    try {
        return evaluate(text);
    } catch (const EvalError&) {
        return std::nullopt;
    }
}

class TextGenerator {
  public:
    explicit TextGenerator(std::uint32_t seed) : random_(seed) {}

    // Pieces of text that tend to form expressions; `longPieces` adds runs of
    // zeros or spaces that straddle the scan limit.
    std::string Text(int pieces, bool longPieces) {
        std::string text;
        for (int i = 0; i < pieces; ++i) {
            text += Piece(longPieces);
        }
        return text;
    }

  private:
    std::string Piece(bool longPieces) {
        static constexpr const char* Operators[] = {"+", "-", "*", "/", "^", "(", ")"};
        static constexpr const char* Odd[] = {
            "$FFFFFFFF", "$80000000", "x1F", "0X7fffffff", "$",   " ",  "2147483648", "2147483647",
            "50000",     "65536",     "0x",  "1.5",        "$1g", "\r", "-$1"};
        const int kind = Pick(0, 15);
        if (kind < 6) {
            return Operators[Pick(0, 6)];
        }
        if (kind < 11) {
            return std::to_string(Pick(0, 20));
        }
        if (kind < 13) {
            return Odd[Pick(0, 14)];
        }
        if (kind == 13 && longPieces) {
            return LongRun();
        }
        return std::to_string(Pick(0, 99999));
    }

    // Zeros or spaces ending in a digit, of a length near the scan limit.
    std::string LongRun() {
        const int near = Pick(0, 3) == 0 ? Pick(0, 400) : Pick(193, 203);
        const char fill = Pick(0, 2) == 0 ? ' ' : '0';
        return std::string(static_cast<std::size_t>(near), fill) + std::to_string(Pick(0, 9));
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937 random_;
};

void ExpectSameOutcomes(TextGenerator& generator, int cases, int maxPieces, bool longPieces) {
    std::mt19937 sizes(7);
    int values = 0;
    for (int i = 0; i < cases; ++i) {
        const int pieces = std::uniform_int_distribution<int>(0, maxPieces)(sizes);
        const std::string text = generator.Text(pieces, longPieces);
        SCOPED_TRACE("'" + text + "'");
        const std::optional<std::int32_t> expected = Outcome(plain::TotalCompute, text);
        ASSERT_EQ(Outcome(TotalCompute, text), expected);
        ASSERT_EQ(Outcome(SubCompute, text), Outcome(plain::SubCompute, text));
        values += expected ? 1 : 0;
    }
    // Random texts mostly fail; some must still come to a value.
    EXPECT_GT(values, cases / 50);
}

TEST(RewriterDiff, ShortTexts) {
    TextGenerator generator(1);
    ExpectSameOutcomes(generator, 20000, 12, false);
}

TEST(RewriterDiff, TextsAcrossScanLimit) {
    TextGenerator generator(2);
    ExpectSameOutcomes(generator, 5000, 16, true);
}

// A long expression that mostly comes to a value: small numbers joined by
// '+', '*' and '/', with groups opened and closed at random, and now and then
// one byte changed to something else.
std::string LongExpression(std::mt19937& random, int terms) {
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    static constexpr char Joins[] = {'+', '+', '+', '*', '/'};
    static constexpr char Damage[] = {'-', '^', '(', ')', ' ', '$', '0'};
    std::string text;
    int open = 0;
    for (int i = 0; i < terms; ++i) {
        if (pick(0, 5) == 0) {
            text += '(';
            ++open;
        }
        // Mostly ones and twos, so that products rarely wrap below zero.
        text += std::to_string(pick(0, 3) == 0 ? pick(3, 9) : pick(1, 2));
        if (open > 0 && pick(0, 4) == 0) {
            text += ')';
            --open;
        }
        if (i + 1 < terms) {
            text += Joins[pick(0, 4)];
        }
    }
    text.append(static_cast<std::size_t>(open), ')');
    if (pick(0, 2) == 0) {
        text[static_cast<std::size_t>(pick(0, static_cast<int>(text.size()) - 1))] =
            Damage[pick(0, 6)];
    }
    return text;
}

// Kept to a few thousand bytes for the quadratic plain rewriter.
TEST(RewriterDiff, LongTexts) {
    std::mt19937 random(3);
    int values = 0;
    const int cases = 60;
    for (int i = 0; i < cases; ++i) {
        const std::string text =
            LongExpression(random, std::uniform_int_distribution<int>(100, 1500)(random));
        SCOPED_TRACE("'" + text + "'");
        const std::optional<std::int32_t> expected = Outcome(plain::TotalCompute, text);
        ASSERT_EQ(Outcome(TotalCompute, text), expected);
        values += expected ? 1 : 0;
    }
    EXPECT_GT(values, cases / 5);
}

} // namespace
} // namespace quorvel

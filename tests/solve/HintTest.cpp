// The hint: every answer of the deal in the solver's order against the game's own verdict for the
// cards on the table, and the divisions of each answer that drop a remainder, against the game's
// evaluator.
#include "Hint.h"

#include "AnswerCheck.h"
#include "Difficulty.h"
#include "Evaluator.h"
#include "ShowCards.h"
#include "Solver.h"
#include "SolverExpr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using test::Show;

std::vector<std::string> Texts(const Hint& hint) {
    std::vector<std::string> texts;
    for (const auto& answer : hint.answers) {
        texts.push_back(answer.text);
    }
    return texts;
}

std::string Show(const TruncatedDivision& division) {
    return division.text + " at " + std::to_string(division.position) + " is " +
           std::to_string(division.value);
}

std::vector<std::string> Shown(const std::vector<TruncatedDivision>& divisions) {
    std::vector<std::string> shown;
    for (const auto& division : divisions) {
        shown.push_back(Show(division));
    }
    return shown;
}

// Every answer's truncated divisions, answer by answer.
std::vector<std::vector<std::string>> Truncations(const Hint& hint) {
    std::vector<std::vector<std::string>> all;
    for (const auto& answer : hint.answers) {
        all.push_back(Shown(answer.truncated));
    }
    return all;
}

// The position of the text's top operator when that is a /, else npos. The
// game groups operators of one level from the left, so the top one is the
// last outside parentheses, and no + or - may stand outside them.
std::size_t TopDivisionSign(const std::string& text) {
    int depth = 0;
    std::size_t last = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == ')') {
            depth += c == '(' ? 1 : -1;
        } else if (depth == 0 && (c == '+' || c == '-')) {
            return std::string::npos;
        } else if (depth == 0 && (c == '*' || c == '/')) {
            last = i;
        }
    }
    return last != std::string::npos && text[last] == '/' ? last : std::string::npos;
}

// A listed division, checked against the answer and the game's evaluator
// alone: it stands in the answer where it says, its dividend reaches as far
// left as the game takes it and its divisor ends where the answer's does,
// the game gives them the listed dividend and divisor, and the division the
// listed value, with a remainder dropped.
void ExpectTruncates(const std::string& answer, const TruncatedDivision& division) {
    SCOPED_TRACE(Show(division));
    ASSERT_LE(division.position + division.text.size(), answer.size());
    ASSERT_EQ(answer.substr(division.position, division.text.size()), division.text);
    if (division.position > 0) {
        EXPECT_NE(std::string("(+-").find(answer[division.position - 1]), std::string::npos);
    }
    const std::size_t end = division.position + division.text.size();
    if (end < answer.size()) {
        EXPECT_NE(std::string(")+-*/").find(answer[end]), std::string::npos);
    }
    const std::size_t sign = TopDivisionSign(division.text);
    ASSERT_NE(sign, std::string::npos);
    try {
        const std::int32_t dividend = TotalCompute(division.text.substr(0, sign));
        const std::int32_t divisor = TotalCompute(division.text.substr(sign + 1));
        ASSERT_NE(divisor, 0);
        EXPECT_NE(dividend % divisor, 0) << dividend << "/" << divisor;
        EXPECT_EQ(division.dividend, dividend);
        EXPECT_EQ(division.divisor, divisor);
        EXPECT_EQ(dividend / divisor, division.value);
        EXPECT_EQ(TotalCompute(division.text), division.value);
    } catch (const EvalError& error) {
        ADD_FAILURE() << "the game cannot work it out: " << error.what();
    }
}

// The Quotients of the tree whose dividend is no multiple of the divisor.
std::size_t TruncatingQuotients(const solver::Expr& expr) {
    std::size_t count = 0;
    if (expr.kind == solver::ExprKind::Quotient &&
        expr.terms[0]->value % expr.terms[1]->value != 0) {
        ++count;
    }
    for (const auto* part : expr.terms) {
        count += TruncatingQuotients(*part);
    }
    for (const auto* part : expr.negated) {
        count += TruncatingQuotients(*part);
    }
    return count;
}

// A deal with J, Q or K and the same deal with aces in their place: one hint.
TEST(Hint, FaceCardsGiveTheHintOfAces) {
    const CardValues deals[] = {
        {11, 5, 5, 1}, {13, 3, 2, 4}, {12, 3, 8, 8}, {11, 12, 13, 12}, {7, 13, 7, 11}};
    for (const auto& dealt : deals) {
        SCOPED_TRACE(Show(dealt));
        CardValues aces;
        for (const auto card : dealt) {
            aces.push_back(CountedValue(card));
        }
        const Hint asDealt = HintFor(dealt);
        const Hint other = HintFor(aces);
        EXPECT_EQ(Texts(other), Texts(asDealt));
        EXPECT_EQ(Truncations(other), Truncations(asDealt));
    }
}

// One answer for each way, in the solver's order.
TEST(Hint, EveryWayInTheSolversOrder) {
    const struct {
        CardValues deal;
        std::size_t count;
        std::string first;
    } cases[] = {
        // 2*3*4/1 is 1*2*3*4 with the 1 moved.
        {{1, 2, 3, 4}, 3, "1*2*3*4"},
        {{12, 3, 8, 8}, 5, "(1+3)*8-8"},
        // None comes out even.
        {{3, 3, 8, 8}, 4, "3*8+3/8"},
        // Simplest first alone would put 4+10/4*10 first.
        {{4, 4, 10, 10}, 2, "(10*10-4)/4"},
        // The most answers of any deal; even and truncating ones.
        {{2, 3, 4, 6}, 14, "2*6+3*4"},
        {{4, 6, 8, 9}, 12, "6+8*9/4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.deal));
        const Hint hint = HintFor(c.deal);
        EXPECT_EQ(hint.AnswerCount(), c.count);
        ASSERT_TRUE(hint.Solvable());
        EXPECT_EQ(hint.answers.front().text, c.first);
    }
}

// Answers that differ only in where a spare 1 multiplies or divides are one
// way, shown once, in the form whose 1s are applied last; a + 1 or a - 1 is
// no such 1.
TEST(Hint, SpareOneMovedIsOneWay) {
    const struct {
        CardValues deal;
        std::vector<std::string> ways;
    } cases[] = {
        // The solver's (1*5-1)*6, (5-1)*1*6, (5-1*1)*6, (5-1)*6/1 and
        // (5/1-1)*6 are (5-1)*6; of them, the 1 times the whole.
        {{5, 6, 11, 11}, {"(5-1)*1*6", "(6-1)*5-1"}},
        // 1*3*8/1 and 3*8/1/1 are 1*1*3*8, whose two 1s multiply the whole.
        {{1, 1, 3, 8}, {"1*1*3*8", "1+3*8-1"}},
        // 1*7*7/2 and 7*7/1/2 are 7*7/2/1, which divides the whole by 1.
        {{1, 2, 7, 7}, {"(7*7-1)/2", "7*7/2/1", "7/2*(1+7)"}},
        // 1*2*9+6 and 2*9+6/1 take the 1 as deep: the solver's first stays.
        {{1, 2, 6, 9}, {"1*2*9+6", "(9-1)*6/2", "9/2*6/1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.deal));
        EXPECT_EQ(Texts(HintFor(c.deal)), c.ways);
    }
}

// The divisions that drop a remainder, word for word: the dividend as far
// as the game takes it, in the order of working them out, and only those
// that leave a remainder where the answer has them.
TEST(Hint, NamesEveryTruncatingDivision) {
    const struct {
        CardValues deal;
        std::string answer;
        std::vector<std::string> truncated;
    } cases[] = {
        {{3, 3, 8, 8}, "3*8+3/8", {"3/8 at 4 is 0"}},
        {{3, 3, 8, 8}, "3*8-3/8", {"3/8 at 4 is 0"}},
        {{3, 3, 8, 8}, "3+8*8/3", {"8*8/3 at 2 is 21"}},
        {{3, 3, 8, 8}, "(3+8)/3*8", {"(3+8)/3 at 0 is 3"}},
        {{4, 4, 10, 10}, "(10*10-4)/4", {}},
        {{4, 4, 10, 10}, "4+10/4*10", {"10/4 at 2 is 2"}},
        // A division inside another comes first, as a player works them out.
        {{2, 5, 7, 7}, "7*7/(5/2)", {"5/2 at 5 is 2", "7*7/(5/2) at 0 is 24"}},
        // The second division divides 24 by 1.
        {{1, 2, 7, 7}, "7*7/2/1", {"7*7/2 at 0 is 24"}},
        {{1, 2, 6, 9}, "9/2*6/1", {"9/2 at 0 is 4"}},
        // Only the division in the divisor, or only the outer one.
        {{4, 6, 8, 9}, "4*6/(9/8)", {"9/8 at 5 is 1"}},
        {{4, 6, 8, 9}, "9/(8/4)*6", {"9/(8/4) at 0 is 4"}},
        {{4, 6, 8, 9}, "(4-9/6)*8", {"9/6 at 3 is 1"}},
        {{1, 2, 3, 4}, "1*2*3*4", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.deal) + c.answer);
        const Hint hint = HintFor(c.deal);
        const auto found =
            std::find_if(hint.answers.begin(), hint.answers.end(),
                         [&](const HintAnswer& answer) { return answer.text == c.answer; });
        ASSERT_NE(found, hint.answers.end());
        EXPECT_EQ(Shown(found->truncated), c.truncated);
    }
}

// Over every deal, one pass: the hint carries the deal's level exactly when
// it can be made; its answers are answers of the solver, in its order, and
// all of them when no card counts 1 (only a card can be a spare 1); each
// answer is right for the cards on the table; its truncated divisions are
// exactly those of its own tree that leave a remainder, and each stands up
// alone in the game's evaluator.
TEST(Hint, EveryAnswerOfEveryDeal) {
    int solvable = 0;
    int fewerWays = 0;
    std::size_t truncated = 0;
    for (const auto& deal : AllDeals()) {
        SCOPED_TRACE(Show(deal));
        const Hint hint = HintFor(deal);
        const auto difficulty = DifficultyOf(deal);
        ASSERT_EQ(hint.level.has_value(), hint.Solvable());
        ASSERT_EQ(difficulty.has_value(), hint.Solvable());
        if (!hint.Solvable()) {
            EXPECT_EQ(hint.AnswerCount(), 0u);
            continue;
        }
        EXPECT_EQ(*hint.level, difficulty->level);
        ++solvable;
        std::vector<std::string> solved;
        for (const auto& answer : Solver().Solve(deal)) {
            solved.push_back(answer.text);
        }
        const auto texts = Texts(hint);
        if (std::none_of(deal.begin(), deal.end(),
                         [](int card) { return CountedValue(card) == 1; })) {
            EXPECT_EQ(texts, solved);
        } else {
            // A subsequence: each text found after the one before.
            auto next = solved.begin();
            for (const auto& text : texts) {
                next = std::find(next, solved.end(), text);
                ASSERT_NE(next, solved.end()) << text;
                ++next;
            }
            fewerWays += texts.size() < solved.size() ? 1 : 0;
        }
        EXPECT_TRUE(
            std::is_partitioned(hint.answers.begin(), hint.answers.end(),
                                [](const HintAnswer& answer) { return answer.truncated.empty(); }));
        for (const auto& answer : hint.answers) {
            SCOPED_TRACE(answer.text);
            EXPECT_EQ(Judge(answer.text, deal).outcome, Outcome::Success);
            solver::ExprPool pool;
            const solver::ParsedText parsed = solver::ParseExpr(answer.text, pool);
            ASSERT_NE(parsed.tree, nullptr);
            EXPECT_EQ(answer.truncated.empty(), solver::DividesEvenly(*parsed.tree));
            EXPECT_EQ(answer.truncated.size(), TruncatingQuotients(*parsed.tree));
            for (const auto& division : answer.truncated) {
                ExpectTruncates(answer.text, division);
            }
            truncated += answer.truncated.size();
        }
    }
    EXPECT_EQ(solvable, 1306);
    // Truncating answers and ways of several answers are common, so the
    // checks above are no empty run.
    EXPECT_GT(truncated, 1000u);
    EXPECT_GT(fewerWays, 100);
}
TEST(Hint, RejectsWhatIsNoDeal) {
    const CardValues bad[] = {{}, {1, 2, 3}, {0, 2, 3, 4}, {1, 2, 3, 14}};
    for (const auto& cards : bad) {
        SCOPED_TRACE(Show(cards));
        EXPECT_THROW(HintFor(cards), std::invalid_argument);
    }
}

} // namespace
} // namespace quorvel

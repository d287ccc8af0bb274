// The solver, the hint and the difficulty under the usual rules: every
// answer of every deal judged a success by the usual verdict, the deals
// that can be made against an independent search, the answers distinct and
// in order, and the levels and the draw.
#include "UsualSolver.h"
#include "Solver.h"
#include "SolverExpr.h"
#include "SolverOrdinary.h"
#include "UsualDifficulty.h"
#include "UsualHint.h"

#include "SeededSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel {
namespace {

std::string Show(const CardValues& cards) {
    std::string text;
    for (const auto card : cards) {
        text += (text.empty() ? "" : " ") + std::to_string(card);
    }
    return text;
}

bool WorthTarget(const std::string& text) {
    const UsualEvaluation evaluation = EvaluateUsual(text);
    return evaluation.fault == UsualFault::None && evaluation.value == Rational(TargetValue);
}

// For every deal: each answer succeeds under the usual verdict with the
// deal's cards; a deal has answers exactly when the independent search of
// SolverOrdinary makes it; the answers are distinct (texts and trees); no
// pair of an answer's parentheses can be taken out; the whole-number
// answers come first, each part simplest first; and the fractional step is
// the one the rules name.
TEST(UsualSolver, EveryAnswerOfEveryDeal) {
    int solvable = 0;
    for (const auto& deal : AllDeals()) {
        SCOPED_TRACE(Show(deal));
        const auto answers = SolveUsual(deal);
        ASSERT_EQ(!answers.empty(), SolvableByOrdinaryRules(deal));
        solvable += answers.empty() ? 0 : 1;
        std::set<std::string> texts;
        std::set<std::string> forms;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            const UsualAnswer& answer = answers[i];
            SCOPED_TRACE(answer.text);
            const UsualVerdict verdict = JudgeUsual(answer.text, deal);
            ASSERT_EQ(verdict.outcome, UsualOutcome::Success);
            EXPECT_TRUE(texts.insert(answer.text).second);
            ASSERT_FALSE(answer.forms.empty());
            for (const auto& form : answer.forms) {
                EXPECT_TRUE(forms.insert(form).second) << form;
            }
            for (const auto& shorter : solver::WithoutParentheses(answer.text)) {
                EXPECT_FALSE(WorthTarget(shorter)) << shorter;
            }
            const auto step = FirstFractionalStep(answer.text);
            ASSERT_EQ(answer.fractional.has_value(), step.has_value());
            if (step) {
                EXPECT_EQ(answer.fractional->text, step->text);
                EXPECT_EQ(answer.fractional->value, step->value);
            }
            if (i > 0) {
                const UsualAnswer& before = answers[i - 1];
                if (before.fractional.has_value() == answer.fractional.has_value()) {
                    EXPECT_FALSE(SimplerText(answer.text, before.text)) << before.text;
                } else {
                    EXPECT_FALSE(before.fractional.has_value()) << before.text;
                }
            }
        }
    }
    EXPECT_EQ(solvable, 1362);
}

// Deals whose every answer is known: the fractional classics with one
// answer each, and some with several.
TEST(UsualSolver, KnownDeals) {
    const struct {
        CardValues cards;
        std::vector<std::string> answers;
    } cases[] = {
        {{8, 3, 8, 3}, {"8/(3-8/3)"}},
        {{5, 1, 5, 5}, {"(5-1/5)*5"}},
        {{7, 4, 4, 7}, {"(4-4/7)*7"}},
        {{12, 12, 12, 12}, {"12+12+12-12", "12*12/12+12", "12+12/(12/12)", "12/(12/(12+12))"}},
        {{2, 3, 8, 9}, {"(9-2*3)*8", "(9-3)*8/2", "(9-3)/(2/8)", "8/(2/(9-3))"}},
        // Negative values on the way: 1-2 and 12/(1-2).
        {{12, 1, 12, 2},
         {"(1+2)*12-12", "(2-1)*12+12", "12-(1-2)*12", "12+12/(2-1)", "12-12/(1-2)"}},
        {{13, 13, 13, 13}, {}},
        {{1, 1, 1, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.cards));
        std::vector<std::string> texts;
        for (const auto& answer : SolveUsual(c.cards)) {
            texts.push_back(answer.text);
        }
        EXPECT_EQ(texts, c.answers);
    }
}

TEST(UsualSolver, RefusesNoDeal) {
    for (const CardValues& cards : {CardValues{}, CardValues{1, 2, 3}, CardValues{0, 2, 3, 4},
                                    CardValues{1, 2, 3, 14}, CardValues{1, 2, 3, 4, 5}}) {
        SCOPED_TRACE(Show(cards));
        EXPECT_THROW(SolveUsual(cards), std::invalid_argument);
        EXPECT_THROW(UsualHintFor(cards), std::invalid_argument);
        EXPECT_THROW(UsualDifficultyOf(cards), std::invalid_argument);
    }
}

TEST(UsualHint, AnswersStepsAndLevel) {
    const UsualHint threes = UsualHintFor({3, 8, 3, 8});
    ASSERT_EQ(threes.AnswerCount(), 1u);
    EXPECT_EQ(threes.answers[0].text, "8/(3-8/3)");
    ASSERT_TRUE(threes.answers[0].fractional.has_value());
    EXPECT_EQ(threes.answers[0].fractional->text, "8/3");
    EXPECT_EQ(threes.answers[0].fractional->position, 5u);
    EXPECT_EQ(RationalText(threes.answers[0].fractional->value), "8/3");
    EXPECT_EQ(threes.level, Level::Hard);

    // J, Q and K are 11, 12 and 13: the game's own hint sees 1 1 1 1 here.
    const UsualHint court = UsualHintFor({11, 12, 13, 1});
    ASSERT_TRUE(court.Solvable());
    EXPECT_EQ(court.answers[0].text, "(1*13-11)*12");
    EXPECT_FALSE(court.answers[0].fractional.has_value());
    EXPECT_TRUE(court.level.has_value());

    const UsualHint none = UsualHintFor({13, 13, 13, 13});
    EXPECT_FALSE(none.Solvable());
    EXPECT_FALSE(none.level.has_value());
}

// The levels cut the numbers in order, a deal has a level exactly when it
// can be made, and cards in any order have the same difficulty, the deal's
// own.
TEST(UsualDifficulty, LevelsFollowNumbers) {
    std::map<Level, std::pair<double, double>> range; // lowest, highest
    for (const auto& deal : AllDeals()) {
        SCOPED_TRACE(Show(deal));
        const auto difficulty = UsualDifficultyOf(deal);
        ASSERT_EQ(difficulty.has_value(), SolvableByOrdinaryRules(deal));
        if (!difficulty) {
            continue;
        }
        CardValues reversed(deal.rbegin(), deal.rend());
        EXPECT_EQ(UsualDifficultyOf(reversed)->score, difficulty->score);
        // The cache keeps each deal's own rating.
        const difficulty::UsualValues values = {deal[0], deal[1], deal[2], deal[3]};
        EXPECT_EQ(difficulty->score,
                  *difficulty::RateUsual(values, difficulty::FittedUsualWeights()));
        auto [it, fresh] =
            range.emplace(difficulty->level, std::make_pair(difficulty->score, difficulty->score));
        it->second.first = std::min(it->second.first, difficulty->score);
        it->second.second = std::max(it->second.second, difficulty->score);
    }
    ASSERT_EQ(range.size(), 3u);
    EXPECT_LT(range[Level::Easy].second, range[Level::Medium].first);
    EXPECT_LT(range[Level::Medium].second, range[Level::Hard].first);
}

// The usual rules' own terms under one weight each, worked out by hand.
// 3 3 8 8 has one way of making 24, 8/(3-8/3), found once: 8/3 and 3-8/3
// are no whole numbers, and nothing on the way is below zero. 1 1 1 8 has
// one, (1+1+1)*8, in whole numbers. With one way the soft minimum is that
// way's cost. Slips: a fraction left uncosted or costed when whole, a value
// above zero costed as below it.
TEST(UsualDifficulty, HandWorkedTerms) {
    const auto only = [](double difficulty::Weights::*term) {
        difficulty::Weights weights;
        weights.*term = 1;
        return weights;
    };
    const struct {
        const char* what;
        difficulty::UsualValues values;
        difficulty::Weights weights;
        double cost;
    } rows[] = {
        {"fraction: two steps not whole", {3, 3, 8, 8}, only(&difficulty::Weights::fraction), 2},
        {"fraction: every step whole", {1, 1, 1, 8}, only(&difficulty::Weights::fraction), 0},
        {"negative: nothing below zero", {3, 3, 8, 8}, only(&difficulty::Weights::negative), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto cost = difficulty::RateUsual(row.values, row.weights);
        ASSERT_TRUE(cost.has_value());
        EXPECT_NEAR(*cost, row.cost, 1e-9);
    }
    // 2 6 6 12 has many ways, (2-6)*(6-12) among them, which goes below
    // zero twice: costing that makes the deal harder. Slip: the term left
    // out.
    const difficulty::UsualValues values = {2, 6, 6, 12};
    EXPECT_GT(*difficulty::RateUsual(values, only(&difficulty::Weights::negative)),
              *difficulty::RateUsual(values, difficulty::Weights()) + 0.01);
}

// Deals a player would rate alike: the one-step product easy, the
// fractional classics hard.
TEST(UsualDifficulty, KnownDeals) {
    const struct {
        CardValues cards;
        Level level;
    } cases[] = {
        {{1, 1, 4, 6}, Level::Easy}, {{2, 3, 4, 1}, Level::Easy}, {{3, 3, 8, 8}, Level::Hard},
        {{1, 5, 5, 5}, Level::Hard}, {{4, 4, 7, 7}, Level::Hard}, {{3, 3, 7, 7}, Level::Hard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.cards));
        const auto difficulty = UsualDifficultyOf(c.cards);
        ASSERT_TRUE(difficulty.has_value());
        EXPECT_EQ(difficulty->level, c.level);
    }
}

// The draw redraws until the deal can be made and is of the level; the
// cards come as the ordinary draw gives them.
TEST(UsualDifficulty, DrawAtEachLevel) {
    for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            test::SeededSource source(seed);
            UsualDifficultyCache cache;
            const CardValues cards = DrawAtUsualLevel(level, source, cache);
            SCOPED_TRACE(Show(cards));
            const auto difficulty = UsualDifficultyOf(cards);
            ASSERT_TRUE(difficulty.has_value());
            EXPECT_EQ(difficulty->level, level);
            // The first deal of the plain draw that is of the level, as drawn.
            test::SeededSource again(seed);
            CardValues drawn;
            std::optional<Difficulty> plain;
            do {
                DrawCards(drawn, again);
                plain = UsualDifficultyOf(drawn);
            } while (!plain || plain->level != level);
            EXPECT_EQ(drawn, cards);
        }
    }
}

} // namespace
} // namespace quorvel

// The difficulty of a deal and the draw of a deal of a level.
#include "Difficulty.h"

#include "SeededSource.h"
#include "ShowCards.h"
#include "Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using test::SeededSource;
using test::Show;

struct KnownDeal {
    CardValues cards;
    Level level;
};

// Chosen from how people rank deals by their median solve time, not from
// this code's output: some of the fastest and the slowest deals of cards 1
// to 10, and deals from the middle of the times. Two of people's six
// fastest, 6 6 6 6 and 2 2 10 10, are rated Medium here: four equal cards
// added up are quicker for people than their cost says.
const KnownDeal KnownDeals[] = {
    // Among the fastest (4.4 to 5 s): two cards make 24 outright, the others
    // are ones to set aside, or 2*2-1=3 beside the 8 that asks for a 3.
    {{1, 1, 4, 6}, Level::Easy},
    {{1, 1, 3, 8}, Level::Easy},
    {{1, 2, 2, 6}, Level::Easy},
    {{1, 1, 2, 8}, Level::Easy},
    {{12, 11, 3, 8}, Level::Easy}, // J and Q count 1: the deal 1 1 3 8
    // The middle of people's times (8.2 to 8.5 s).
    {{5, 5, 8, 9}, Level::Medium},
    {{1, 2, 8, 9}, Level::Medium},
    {{4, 7, 8, 9}, Level::Medium},
    {{1, 4, 6, 7}, Level::Medium},
    // The slowest that the game can make exactly (36 to 105 s): few
    // answers, through intermediates nobody looks for, as in (2*9-6)*2.
    {{2, 2, 6, 9}, Level::Hard},
    {{2, 5, 6, 9}, Level::Hard},
    {{3, 3, 5, 7}, Level::Hard},
    // Made here only by dropping a remainder (3*8+3/8); among the slowest of
    // all for people too, who need fractions for them (8/(3-8/3)).
    {{3, 3, 8, 8}, Level::Hard},
    {{1, 4, 5, 6}, Level::Hard},
    {{4, 4, 7, 7}, Level::Hard},
};

// Slips: a level cut moved or swapped, a weight's sign flipped, the deal's
// repeated cards or ones costed the wrong way round, a remainder-only deal
// left to its cost.
TEST(Difficulty, KnownDealsAtEachLevel) {
    for (const auto& known : KnownDeals) {
        SCOPED_TRACE(Show(known.cards));
        const auto difficulty = DifficultyOf(known.cards);
        ASSERT_TRUE(difficulty.has_value());
        EXPECT_EQ(difficulty->level, known.level);
    }
}

// Slips: allowing a negative intermediate (subtracting either way round),
// forbidding the truncating division, or a zero divisor let through; each
// changes which deals can be made.
TEST(Difficulty, ExactlyWhenSolverAnswers) {
    Solver solver;
    int makeable = 0;
    for (const auto& deal : AllDeals()) {
        SCOPED_TRACE(Show(deal));
        const bool answered = !solver.Solve(deal).empty();
        EXPECT_EQ(DifficultyOf(deal).has_value(), answered);
        makeable += answered ? 1 : 0;
    }
    EXPECT_EQ(makeable, 1306);
    EXPECT_FALSE(DifficultyOf({1, 1, 1, 1}).has_value());
    // Made by the usual rules, 5*(5-1/5), but not with whole numbers.
    EXPECT_FALSE(DifficultyOf({1, 5, 5, 5}).has_value());
    EXPECT_FALSE(DifficultyOf({13, 1, 11, 12}).has_value()); // counted 1 1 1 1
}

// Slips: the cuts compared the wrong way (score > cut), the cuts swapped, or
// a remainder-only deal made Hard without the number that goes with it.
TEST(Difficulty, LevelsFollowTheNumbers) {
    std::vector<Difficulty> all;
    for (const auto& deal : AllDeals()) {
        if (const auto difficulty = DifficultyOf(deal)) {
            all.push_back(*difficulty);
        }
    }
    std::sort(all.begin(), all.end(),
              [](const Difficulty& a, const Difficulty& b) { return a.score < b.score; });
    for (std::size_t i = 1; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].score);
        EXPECT_LE(all[i - 1].level, all[i].level);
    }
    EXPECT_EQ(all.front().level, Level::Easy);
    EXPECT_EQ(all.back().level, Level::Hard);
}

// Slip: a card order or a face card changing the rating (the cache keyed by
// the cards as dealt, not their counted values sorted).
TEST(Difficulty, SameForSameCountedValues) {
    const auto plain = DifficultyOf({1, 3, 4, 6});
    ASSERT_TRUE(plain.has_value());
    for (const CardValues& cards : {CardValues{6, 4, 3, 1}, CardValues{13, 3, 4, 6},
                                    CardValues{4, 11, 6, 3}, CardValues{3, 6, 12, 4}}) {
        SCOPED_TRACE(Show(cards));
        const auto same = DifficultyOf(cards);
        ASSERT_TRUE(same.has_value());
        EXPECT_EQ(same->score, plain->score);
        EXPECT_EQ(same->level, plain->level);
    }
}

TEST(Difficulty, RefusesWhatIsNoDeal) {
    const CardValues bad[] = {{}, {1, 2, 3}, {1, 2, 3, 4, 5}, {0, 2, 3, 4}, {1, 2, 3, 14}};
    for (const auto& cards : bad) {
        SCOPED_TRACE(Show(cards));
        EXPECT_THROW(DifficultyOf(cards), std::invalid_argument);
    }
}

using difficulty::Weights;

// Every weight 0 but the one given, at the temperature given.
Weights Only(double Weights::*term, double value, double temperature) {
    Weights weights;
    weights.*term = value;
    weights.temperature = temperature;
    return weights;
}

struct CostRow {
    const char* what;
    difficulty::Values values;
    Weights weights;
    double cost;      // worked out by hand
    double tolerance; // 0 when the soft minimum is exact
};

// Costs worked out by hand under one term. 1 1 1 8 has one way of making 24,
// (1+1+1)*8, and the search finds it once: 1+1, then 2+1, then 3*8, a chain.
// 1 5 5 9 has one, (1+5)*(9-5): two pairs, which the search finds twice,
// once with each pair made first, and counts half each time. 1 6 7 9 has one,
// (1+7)*(9-6), two pairs as well. 3 3 3 3 has one, 3*3*3-3, found once: 3*3,
// then 9*3, then 27-3. With one way the soft minimum is that way's cost at
// any temperature.
const CostRow CostRows[] = {
    // No two of the cards make more than 24 (3*8 is the most), so only the
    // second step can be above it: 3*8+1 is 25, then 25-1. 3*8 itself is
    // exactly 24, which is not above it. At temperature 0.01 the few ways of
    // cost -1 take the soft minimum less than 0.1 below -1.
    {"an intermediate of exactly 24", {1, 1, 3, 8}, Only(&Weights::large, -1, 0.01), -1, 0.1},
    {"one chain, counted once", {1, 1, 1, 8}, Weights(), 0, 0},
    {"two pairs, counted half twice", {1, 5, 5, 9}, Weights(), 0, 0},
    {"two pairs: no term on a chain", {1, 1, 1, 8}, Only(&Weights::twoPairs, -1, 1), 0, 0},
    {"two pairs: the term once", {1, 5, 5, 9}, Only(&Weights::twoPairs, -1, 1), -1, 0},
    {"repeated: no card repeats", {1, 6, 7, 9}, Only(&Weights::repeated, 1, 1), 0, 0},
    {"repeated: one 5 after the other", {1, 5, 5, 9}, Only(&Weights::repeated, 1, 1), 1, 0},
    {"repeated: two 1s after the first", {1, 1, 1, 8}, Only(&Weights::repeated, 1, 1), 2, 0},
    {"repeated: three", {3, 3, 3, 3}, Only(&Weights::repeated, 1, 1), 3, 0},
};

// Slips: an intermediate of exactly 24 costed as above it (result >= 24),
// the two pairs' term left out or put on a chain, both findings of two pairs
// counted whole, repeated cards left uncounted or counted where they differ.
TEST(Difficulty, HandWorkedCosts) {
    for (const auto& row : CostRows) {
        SCOPED_TRACE(row.what);
        const auto rating = difficulty::Rate(row.values, row.weights);
        ASSERT_TRUE(rating.has_value());
        EXPECT_FALSE(rating->remainderOnly);
        EXPECT_NEAR(rating->cost, row.cost, row.tolerance + 1e-9);
    }
}

constexpr Level Levels[] = {Level::Easy, Level::Medium, Level::Hard};

// Slip: returning a deal that can be made without looking at its level, or
// the last draw of a bounded number of tries.
TEST(DrawAtLevel, DealsOnlyTheLevel) {
    for (const Level level : Levels) {
        SeededSource source(11);
        for (int draw = 0; draw < 3000; ++draw) {
            const auto cards = DrawAtLevel(level, source);
            SCOPED_TRACE(Show(cards));
            ASSERT_EQ(cards.size(), 4u);
            const auto difficulty = DifficultyOf(cards);
            ASSERT_TRUE(difficulty.has_value());
            ASSERT_EQ(difficulty->level, level);
        }
    }
}

// Slips: sorting the cards before returning them, or dealing a fixed list of
// the level's deals; the deal is the first of the ordinary draws that is of
// the level, in the order drawn, and the next one goes on from there.
TEST(DrawAtLevel, FirstOrdinaryDrawOfLevel) {
    for (const Level level : Levels) {
        SeededSource drawn(5);
        SeededSource replayed(5);
        for (int draw = 0; draw < 200; ++draw) {
            CardValues expected;
            do {
                DrawCards(expected, replayed);
            } while (!DifficultyOf(expected) || DifficultyOf(expected)->level != level);
            ASSERT_EQ(DrawAtLevel(level, drawn), expected);
        }
    }
}

// The weights within a level: each deal of counted values should come as
// often as the ordinary draw makes it, relative to the level's other deals.
// A chi-square statistic over those deals, against its degrees of freedom
// plus six standard deviations. Slip: drawing the level's deals uniformly
// from a list, which deals 10 10 10 10 as often as 2 5 7 9, though the
// ordinary draw makes the one 24 times rarer.
TEST(DrawAtLevel, KeepsTheNaturalWeights) {
    const double one = 1.0 / (HighestCard - LowestCard + 1);
    std::map<CardValues, double> naturalCounted; // sorted counted values
    for (int a = LowestCard; a <= HighestCard; ++a) {
        for (int b = LowestCard; b <= HighestCard; ++b) {
            for (int c = LowestCard; c <= HighestCard; ++c) {
                for (int d = LowestCard; d <= HighestCard; ++d) {
                    CardValues counted{CountedValue(a), CountedValue(b), CountedValue(c),
                                       CountedValue(d)};
                    std::sort(counted.begin(), counted.end());
                    naturalCounted[counted] += one * one * one * one;
                }
            }
        }
    }
    constexpr int Draws = 30000;
    for (const Level level : Levels) {
        SCOPED_TRACE(static_cast<int>(level));
        std::map<CardValues, double> expected;
        double levelWeight = 0;
        for (const auto& [counted, weight] : naturalCounted) {
            const auto difficulty = DifficultyOf(counted);
            if (difficulty && difficulty->level == level) {
                expected[counted] = weight;
                levelWeight += weight;
            }
        }
        std::map<CardValues, int> seen;
        SeededSource source(17);
        for (int draw = 0; draw < Draws; ++draw) {
            CardValues counted = DrawAtLevel(level, source);
            for (auto& card : counted) {
                card = CountedValue(card);
            }
            std::sort(counted.begin(), counted.end());
            ++seen[counted];
        }
        double chiSquare = 0;
        for (const auto& [counted, weight] : expected) {
            const double want = Draws * weight / levelWeight;
            const double got = seen.count(counted) ? seen[counted] : 0;
            chiSquare += (got - want) * (got - want) / want;
        }
        const double freedom = static_cast<double>(expected.size() - 1);
        EXPECT_LT(chiSquare, freedom + 6 * std::sqrt(2 * freedom));
    }
}

} // namespace
} // namespace quorvel

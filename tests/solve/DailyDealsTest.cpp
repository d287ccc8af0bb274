// The day's five deals: the generator against its published first numbers,
// the unbiased draw, the deals of two dates pinned, and what every day's
// deals must be (the levels rising, each deal makeable, no deal twice).
#include "DailyDeals.h"
#include "UsualDifficulty.h"

#include "Difficulty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

using namespace quorvel;

namespace {

// SplitMix64 from seed 0, as its author's reference code gives it.
TEST(DailyDeals, GeneratorIsSplitMix64) {
    SplitMix64 generator(0);
    EXPECT_EQ(generator.Next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(generator.Next(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(generator.Next(), 0x06C45D188009454Fu);
}

// With n two thirds of 2^64, a plain "number mod n" gives the values below
// 2^64 - n twice the chance of the others: two thirds of the draws instead
// of a half.
TEST(DailyDeals, DrawBelowIsUnbiased) {
    const std::uint64_t n = 0xAAAAAAAAAAAAAAABu;
    const std::uint64_t doubledBelow = 0 - n;
    SplitMix64 generator(20261214);
    int low = 0;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        const std::uint64_t value = DrawBelow(generator, n);
        ASSERT_LT(value, n);
        low += value < doubledBelow ? 1 : 0;
    }
    EXPECT_NEAR(low, draws / 2, draws / 20);
    SplitMix64 one(7);
    EXPECT_EQ(DrawBelow(one, 1), 0u);
}

// Computed once by this code; the test guards against drift: a change here
// deals different cards to players who compare their day.
TEST(DailyDeals, PinnedDealsOfTwoDates) {
    struct Day {
        const char* date;
        std::array<CardValues, DailyDealCount> cards;
    };
    const Day days[] = {
        {"2026-12-14",
         {{{4, 13, 3, 2}, {11, 3, 9, 13}, {8, 5, 3, 4}, {8, 7, 12, 8}, {4, 11, 8, 10}}}},
        {"2027-01-01", {{{12, 3, 9, 4}, {7, 13, 13, 2}, {6, 3, 2, 2}, {9, 6, 7, 3}, {9, 7, 6, 8}}}},
    };
    for (const Day& day : days) {
        SCOPED_TRACE(day.date);
        const auto deals = DailyDeals(*ParseDate(day.date), RuleSet::Game);
        for (std::size_t i = 0; i < deals.size(); ++i) {
            EXPECT_EQ(deals[i].cards, day.cards[i]) << "deal " << i;
        }
    }
    EXPECT_EQ(DailySeed(*ParseDate("2026-12-14"), RuleSet::Game), 324179424u);
}

// A year of days: the levels as stated, every deal makeable and of its
// level, no two deals of a day alike, the same deals when asked again.
TEST(DailyDeals, EveryDayRisesAndCanBeMade) {
    const LocalDate first{2026, 1, 1};
    std::set<std::vector<CardValues>> days;
    for (int d = 0; d < 365; ++d) {
        const LocalDate date = AddDays(first, d);
        SCOPED_TRACE(DateText(date));
        const auto deals = DailyDeals(date, RuleSet::Game);
        std::set<CardValues> seen;
        std::vector<CardValues> all;
        for (std::size_t i = 0; i < deals.size(); ++i) {
            EXPECT_EQ(deals[i].level, DailyLevels[i]);
            const auto difficulty = DifficultyOf(deals[i].cards);
            ASSERT_TRUE(difficulty);
            EXPECT_EQ(difficulty->level, deals[i].level);
            CardValues counted = deals[i].cards;
            for (auto& card : counted) {
                card = CountedValue(card);
            }
            std::sort(counted.begin(), counted.end());
            EXPECT_TRUE(seen.insert(counted).second) << "deal " << i << " repeats";
            all.push_back(deals[i].cards);
        }
        EXPECT_EQ(DailyDeals(date, RuleSet::Game)[4].cards, deals[4].cards);
        days.insert(all);
    }
    EXPECT_GT(days.size(), 360u); // the date matters
    EXPECT_EQ(DailyLevels[0], Level::Easy);
    EXPECT_EQ(DailyLevels[2], Level::Medium);
    EXPECT_EQ(DailyLevels[4], Level::Hard);
}

// A draw given is asked for the levels in turn, from one source that goes
// on, and a deal like an earlier one is drawn again; without one, the usual
// rules draw their own levels.
TEST(DailyDeals, UsualRulesTakeTheirDraw) {
    std::vector<Level> asked;
    std::vector<int> firstDraws;
    int calls = 0;
    const LevelDraw draw = [&](Level level, RandomSource& random) {
        asked.push_back(level);
        firstDraws.push_back(random.Draw(1000));
        // The second call repeats the first deal, in another order.
        ++calls;
        if (calls == 1) {
            return CardValues{11, 2, 3, 4};
        }
        if (calls == 2) {
            return CardValues{4, 3, 2, 11};
        }
        return CardValues{1, 2, 3, calls};
    };
    const auto deals = DailyDeals(*ParseDate("2026-12-14"), RuleSet::Usual, draw);
    EXPECT_EQ(asked, (std::vector<Level>{Level::Easy, Level::Easy, Level::Easy, Level::Medium,
                                         Level::Medium, Level::Hard}));
    EXPECT_EQ(deals[1].cards, (CardValues{1, 2, 3, 3}));
    EXPECT_EQ(deals[4].cards, (CardValues{1, 2, 3, 6}));
    EXPECT_EQ(std::set<int>(firstDraws.begin(), firstDraws.end()).size(), firstDraws.size());
    EXPECT_NE(DailySeed(*ParseDate("2026-12-14"), RuleSet::Usual),
              DailySeed(*ParseDate("2026-12-14"), RuleSet::Game));
    for (const DailyDeal& deal : DailyDeals(*ParseDate("2026-12-14"), RuleSet::Usual)) {
        const auto difficulty = UsualDifficultyOf(deal.cards);
        ASSERT_TRUE(difficulty.has_value());
        EXPECT_EQ(difficulty->level, deal.level);
    }
}

} // namespace

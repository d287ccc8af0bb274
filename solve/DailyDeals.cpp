/*
 * Works out the day's deals from nothing but the date and the rules. The seed starts a single
 * DailySource, which feeds each draw in turn, so rejected deals use up numbers too and the order
 * of the draws is part of the result. Changing how many numbers a draw takes would change the
 * deals that follow.
 */
#include "DailyDeals.h"

#include "Difficulty.h"
#include "UsualDifficulty.h"

#include <algorithm>

namespace quorvel {

namespace {

// The deal as a set of values under the rules, for telling the day's deals
// apart: the game's own count J, Q and K as 1.
CardValues Sorted(const CardValues& cards, RuleSet rules) {
    // Under the game's rules J 5 5 5 and A 5 5 5 come out equal; under the usual rules they stay
    // different.
    if (rules == RuleSet::Game) {
        const CountedCards counted = CountedDeal(cards);
        return CardValues(counted.begin(), counted.end());
    }
    CardValues values = cards;
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

std::uint64_t SplitMix64::Next() {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint64_t DrawBelow(SplitMix64& generator, std::uint64_t n) {
    // 2^64 mod n, in 64-bit arithmetic: (2^64 - n) mod n.
    const std::uint64_t unevenBelow = (0 - n) % n;
    for (;;) {
        const std::uint64_t number = generator.Next();
        // For n = 13, 2^64 mod 13 is 3, so 0, 1 and 2 are rejected and the count of numbers left
        // divides evenly by 13.
        if (number >= unevenBelow) {
            return number % n;
        }
    }
}

int DailySource::Draw(int n) {
    return static_cast<int>(DrawBelow(generator_, static_cast<std::uint64_t>(n)));
}

std::uint64_t DailySeed(const LocalDate& date, RuleSet rules) {
    return static_cast<std::uint64_t>(DateNumber(date)) * 16 + (rules == RuleSet::Usual ? 1 : 0);
}

std::array<DailyDeal, DailyDealCount> DailyDeals(const LocalDate& date, RuleSet rules,
                                                 const LevelDraw& draw) {
    LevelDraw drawAtLevel = draw;
    if (!drawAtLevel) {
        drawAtLevel = [rules](Level level, RandomSource& random) {
            return DrawAtLevel(level, random, rules);
        };
    }
    DailySource source(DailySeed(date, rules));
    std::array<DailyDeal, DailyDealCount> deals;
    std::vector<CardValues> seen;
    for (std::size_t i = 0; i < deals.size(); ++i) {
        CardValues cards;
        do {
            cards = drawAtLevel(DailyLevels[i], source);
        } while (std::find(seen.begin(), seen.end(), Sorted(cards, rules)) != seen.end());
        // Only the sorted form is remembered, so the same cards in another order count as a
        // repeat, while the deal itself keeps its dealt order.
        seen.push_back(Sorted(cards, rules));
        deals[i] = DailyDeal{cards, DailyLevels[i]};
    }
    return deals;
}

} // namespace quorvel

// The day's five deals: the same on every machine for the same local date
// and rules, rising easy, easy, medium, medium, hard.
//
// The algorithm, written down so that any program can deal the same:
//  1. The seed is the date as the number YYYYMMDD times 16, plus 0 for the
//     game's own rules or 1 for the usual rules (2026-12-14 under the
//     game's rules: 324179424).
//  2. The generator is SplitMix64 from that seed: add 0x9E3779B97F4A7C15 to
//     the 64-bit state, then mix a copy z of it: z ^= z >> 30,
//     z *= 0xBF58476D1CE4E5B9, z ^= z >> 27, z *= 0x94D049BB133111EB,
//     z ^= z >> 31; z is the next number. All arithmetic is modulo 2^64.
//  3. A number from 0 to n - 1: numbers below 2^64 mod n are thrown away and
//     the next taken, so that every value is equally likely; the value is
//     the number mod n.
//  4. A deal is four such draws with n = 13, plus 1 each, the cards from
//     the left, as the game deals (DrawCards); one sequence runs through all
//     five deals and is never restarted.
//  5. For each of the levels easy, easy, medium, medium, hard in turn,
//     deals are drawn until one is of that level under the rules (for the
//     game's rules, DrawAtLevel: it can be made and quorvel-solve --level
//     rates it so) and differs from the day's earlier deals (as a set of
//     values, J, Q and K counted as 1 under the game's rules).
// The standard library's generators and distributions are not used: their
// sequences differ between library implementations.
#pragma once

#include "Cards.h"
#include "Deal.h"
#include "KeptRecord.h"
#include "Level.h"
#include "LocalDate.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace quorvel {

// SplitMix64, step 2 above.
class SplitMix64 {
  public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();

  private:
    std::uint64_t state_;
};

// A number from 0 to n - 1, step 3 above; n must be at least 1.
std::uint64_t DrawBelow(SplitMix64& generator, std::uint64_t n);

// The deal's random source over SplitMix64. Reseed does nothing, so a deal
// after another goes on with the same sequence.
class DailySource final : public RandomSource {
  public:
    explicit DailySource(std::uint64_t seed) : generator_(seed) {}
    void Reseed() override {}
    int Draw(int n) override;

  private:
    SplitMix64 generator_;
};

// Step 1 above.
std::uint64_t DailySeed(const LocalDate& date, RuleSet rules);

// The levels of the day's deals, in the order dealt.
constexpr std::array<Level, DailyDealCount> DailyLevels = {Level::Easy, Level::Easy, Level::Medium,
                                                           Level::Medium, Level::Hard};

struct DailyDeal {
    CardValues cards; // as dealt, from the left
    Level level = Level::Easy;
};

// Draws a deal of the level under some rules from the source, as
// DrawAtLevel does under the game's rules.
using LevelDraw = std::function<CardValues(Level, RandomSource&)>;

// The day's five deals. An empty draw means the rules' own draw of a level
// (DrawAtLevel, DrawAtUsualLevel); a draw given (the benchmark's, with a
// cache of its own) replaces it.
std::array<DailyDeal, DailyDealCount> DailyDeals(const LocalDate& date, RuleSet rules,
                                                 const LevelDraw& draw = {});

} // namespace quorvel

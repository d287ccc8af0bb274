// How hard a deal is under the usual rules (UsualRules.h), and the draw of a
// deal of a chosen level among the deals that those rules can make.
//
// Built like the game's own difficulty (Difficulty.h): every way of making
// 24 with exact arithmetic, each card once, is costed by what a player has
// to see to find it: each step by its operator, a 1 or a 0 that changes
// little, an intermediate above 24 or no factor of 24, one below zero, one
// that is no whole number (8/3 on the way to 8/(3-8/3), which few players
// think of); the last step (3*8 is seen at once, 48/2 is not); and, for the
// deal as a whole, how many of its cards repeat. The deal's number is a soft
// minimum over those costs, so a deal with one cheap answer is easy and many
// answers of similar cost make it easier still. The weights were fitted
// against how long people take to solve deals under these very rules (the
// median times of a public ranking), on half of its deals only; the other
// half tests the fit.
#pragma once

#include "Cards.h"
#include "Deal.h"
#include "Difficulty.h"
#include "Level.h"
#include "RuleSet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

namespace difficulty {

// The fitted weights (Weights, Difficulty.h) of the cost of an answer under
// the usual rules.
Weights FittedUsualWeights();

// Card values (A = 1 ... K = 13), sorted ascending.
using UsualValues = std::array<std::int32_t, CardCount>;

// The soft minimum of the costs of the deal's answers; nullopt when the
// usual rules cannot make the deal.
std::optional<double> RateUsual(const UsualValues& values, const Weights& weights);

// The cuts between the levels, as for the game's own rules: each level
// holds about a third of the deals that the usual rules can make, weighted
// as the deal draws them.
Cuts FittedUsualCuts();

} // namespace difficulty

// Difficulties under the usual rules worked out once for each deal, as they
// are asked for. Not thread-safe; UsualDifficultyOf guards the process-wide
// one.
class UsualDifficultyCache {
  public:
    UsualDifficultyCache();
    std::optional<Difficulty> Of(const CardValues& cards);

  private:
    std::vector<difficulty::CacheEntry> entries_; // one for each deal, in the order of AllDeals
};

// The deal's difficulty under the usual rules, or nullopt when they cannot
// make it. cards must hold CardCount values from LowestCard to HighestCard,
// else std::invalid_argument is thrown; their order does not matter.
std::optional<Difficulty> UsualDifficultyOf(const CardValues& cards);

// Draws as the deal does (DrawCards), again and again until the usual rules
// can make the deal and it is of the level, so every deal of the level keeps
// the weight the ordinary draw gives it. The cards come back as drawn.
CardValues DrawAtUsualLevel(Level level, RandomSource& random);
CardValues DrawAtUsualLevel(Level level, RandomSource& random, UsualDifficultyCache& cache);

// A deal's level and the draw of a level under either rules: LevelOf and
// DrawAtLevel (Difficulty.h) for the game's own, the usual ones above.
std::optional<Level> LevelOf(const CardValues& cards, RuleSet rules);
CardValues DrawAtLevel(Level level, RandomSource& random, RuleSet rules);

} // namespace quorvel

// How hard a deal is to make, and the draw of a deal of a chosen level.
//
// The difficulty is worked out from the deal alone: every way of making 24
// with the game's arithmetic (each card once, division truncating, nothing
// below zero, no zero divisor) is costed by what a player has to see to find
// it: the last step (3*8 is seen at once, 48/2 is not), how far an
// intermediate strays from the small factors of 24, divisions, a 1 added or
// taken away; and, for the deal as a whole, how many of its cards repeat.
// The deal's number is a soft minimum over those costs, so a deal with one
// cheap answer is easy and many answers of similar cost make it easier
// still. The weights were fitted
// against how long people take to solve deals (the median times of a public
// ranking), on half of its deals only; the other half tests the fit.
//
// Deals that the game can make only through a division that drops a
// remainder (3 3 8 8: 3*8+3/8) are Hard, with a number above every deal that
// has an exact answer, ordered among themselves by the cost of their easiest
// such answer. People's times for them come from the usual game, where the
// same cards need fractions (8/(3-8/3)); here the player has to give up on
// every exact answer and think of the remainder that the game drops, a step
// no ordinary intuition about 24 suggests.
#pragma once

#include "Cards.h"
#include "Deal.h"
#include "Level.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

struct Difficulty {
    double score = 0; // higher is harder; only the order means anything
    Level level = Level::Easy;
};

namespace difficulty {

// The weights of the cost of an answer, under either rules. Each is 0 by
// default and the temperature 1, so that a caller sets only the terms it
// wants; FittedWeights() gives the fitted ones, which the game uses, and
// FittedUsualWeights() (UsualDifficulty.h) those of the usual rules.
struct Weights {
    double add = 0;
    double subtract = 0;
    double multiply = 0;
    double divide = 0;
    // An operation with 1 (times 1, over 1) or one that makes 0 or adds 0.
    double trivial = 0;
    // Adding or taking away 1.
    double byOne = 0;
    // For each card value that repeats one before it (5 5 5 5 has three):
    // the fewer different cards, the fewer ways to try.
    double repeated = 0;
    // An intermediate above 24, and one that is no factor of 24.
    double large = 0;
    double notFactor = 0;
    // An intermediate below zero, and one that is no whole number: the usual
    // rules' only, as the game's arithmetic makes neither.
    double negative = 0;
    double fraction = 0;
    // The last step: a product of two factors of 24 (3*8, 4*6, 2*12) costs
    // nothing more; otherwise these.
    double lastAdd = 0;
    double lastSubtract = 0;
    double lastDivide = 0;
    double lastOtherProduct = 0;
    // Two pairs joined at the end, (a+b)*(c-d), rather than a chain.
    double twoPairs = 0;
    // The temperature of the soft minimum over the answers: the higher, the
    // more a second answer of similar cost helps.
    double temperature = 1;
};

Weights FittedWeights();

// A deal's counted values, ascending (CountedDeal).
using Values = CountedCards;

// The soft minimum of the costs of the deal's exact answers, or when it has
// none, of those that drop a remainder.
struct Rating {
    double cost = 0;
    bool remainderOnly = false;
};

// nullopt when the deal cannot be made.
std::optional<Rating> Rate(const Values& values, const Weights& weights);

// The deal's number: the cost, above every exact deal's when remainderOnly.
double Score(const Rating& rating);

// The cuts between the levels: below the first Easy, from the second on
// Hard; chosen so that each level holds about a third of the deals that can
// be made, weighted as the deal draws them (the deals made only by dropping
// a remainder are among the hard third).
struct Cuts {
    double easyBelow = 0;
    double hardFrom = 0;
};
Cuts FittedCuts();

// Added to the cost of a deal whose only answers drop a remainder; far
// above the cost of any exact answer.
constexpr double RemainderOnlyBase = 1000;

// One deal in a cache of difficulties: its difficulty, nullopt when the deal
// cannot be made, once known.
struct CacheEntry {
    bool known = false;
    std::optional<Difficulty> difficulty;
};

} // namespace difficulty

// Difficulties worked out once for each deal of counted values, as they are
// asked for. Not thread-safe; DifficultyOf guards the process-wide one.
class DifficultyCache {
  public:
    DifficultyCache();
    std::optional<Difficulty> Of(const CardValues& cards);

  private:
    std::vector<difficulty::CacheEntry> entries_; // by the counted values' digits, base 10
};

// The deal's difficulty, or nullopt when it cannot be made. cards must hold
// CardCount values from LowestCard to HighestCard, else std::invalid_argument
// is thrown. Cards counted alike (J, Q, K and A) have the same difficulty.
std::optional<Difficulty> DifficultyOf(const CardValues& cards);

// The deal's level, or nullopt when it cannot be made: what the deal menu
// draws by, the level mark, the hint and the record all ask this.
std::optional<Level> LevelOf(const CardValues& cards);

// Draws as the deal does (DrawCards), again and again until the deal can be
// made and is of the level, so every deal of the level keeps the weight the
// ordinary draw gives it. The cards come back in the order drawn.
CardValues DrawAtLevel(Level level, RandomSource& random);
CardValues DrawAtLevel(Level level, RandomSource& random, DifficultyCache& cache);

} // namespace quorvel

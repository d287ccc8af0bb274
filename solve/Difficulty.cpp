#include "Difficulty.h"

#include "DifficultySearch.h"
#include "Evaluator.h"

namespace quorvel {

namespace difficulty {

namespace {

// The game's own arithmetic: whole numbers, through the evaluator's step.
struct GameArithmetic {
    using Value = std::int32_t;

    static Value Whole(std::int32_t whole) { return whole; }
    static std::int64_t Num(Value value) { return value; }
    static std::int64_t Den(Value) { return 1; }

    // The game's own step decides: a result below zero or a zero divisor is
    // no way at all, and a division may drop a remainder.
    static bool Apply(Step step, Value x, Value y, Value& out, bool& dropsRemainder) {
        constexpr char operators[] = {'+', '-', '*', '/'};
        const StepResult result = ApplyStep(operators[static_cast<int>(step)], x, y);
        if (result.fault != StepFault::None) {
            return false;
        }
        out = result.value;
        dropsRemainder = result.dropsRemainder;
        return true;
    }

    // The smaller value from the larger only, as anything else is below zero.
    template <typename Item, typename Make>
    static void EachStep(const Item& a, const Item& b, Make&& make) {
        const Item& big = a.value >= b.value ? a : b;
        const Item& small = a.value >= b.value ? b : a;
        make(Step::Add, a, b);
        make(Step::Multiply, a, b);
        make(Step::Subtract, big, small);
        make(Step::Divide, big, small);
        if (small.value != big.value) {
            make(Step::Divide, small, big);
        }
    }
};

} // namespace

// Fitted on the odd-rank rows of people's ranking of deals by their median
// solve time (the deals of cards 1 to 10 that the game can make), by a
// coordinate search for the highest rank correlation; bench/difficulty's
// fit program repeats it.
Weights FittedWeights() {
    Weights w;
    w.add = 1.781;
    w.subtract = 0.625;
    w.multiply = 1.625;
    w.divide = 0.500;
    w.trivial = -0.956;
    w.byOne = -0.875;
    w.repeated = -1.500;
    w.large = -0.500;
    w.notFactor = 1.125;
    w.lastAdd = -1.500;
    w.lastSubtract = 2.563;
    w.lastDivide = 4.500;
    w.lastOtherProduct = 2.000;
    w.twoPairs = -0.250;
    w.temperature = 1.375;
    return w;
}

// The weighted thirds of the fitted numbers, from the fit program.
Cuts FittedCuts() {
    return {-3.1121, -1.1686};
}

std::optional<Rating> Rate(const Values& values, const Weights& weights) {
    return RateWith<GameArithmetic>(values, weights);
}

double Score(const Rating& rating) {
    return rating.remainderOnly ? RemainderOnlyBase + rating.cost : rating.cost;
}

} // namespace difficulty

namespace {

constexpr int CountedValues = 10;
constexpr std::size_t CacheSize = 10000; // CountedValues to the power CardCount

std::size_t CacheIndex(const difficulty::Values& values) {
    std::size_t index = 0;
    for (const auto value : values) {
        index = index * CountedValues + static_cast<std::size_t>(value - 1);
    }
    return index;
}

} // namespace

DifficultyCache::DifficultyCache() : entries_(CacheSize) {}

std::optional<Difficulty> DifficultyCache::Of(const CardValues& cards) {
    const difficulty::Values values = CountedDeal(cards);
    return difficulty::Known(entries_[CacheIndex(values)], [&]() -> std::optional<Difficulty> {
        const auto rating = difficulty::Rate(values, difficulty::FittedWeights());
        if (!rating) {
            return std::nullopt;
        }
        return Difficulty{difficulty::Score(*rating),
                          rating->remainderOnly
                              ? Level::Hard
                              : difficulty::LevelAt(rating->cost, difficulty::FittedCuts())};
    });
}

using ProcessCache = difficulty::ProcessWide<DifficultyCache>;

std::optional<Difficulty> DifficultyOf(const CardValues& cards) {
    return ProcessCache::Of(cards);
}

std::optional<Level> LevelOf(const CardValues& cards) {
    const std::optional<Difficulty> difficulty = DifficultyOf(cards);
    if (!difficulty) {
        return std::nullopt;
    }
    return difficulty->level;
}

CardValues DrawAtLevel(Level level, RandomSource& random, DifficultyCache& cache) {
    return difficulty::DrawAtLevelFrom(level, random, cache);
}

CardValues DrawAtLevel(Level level, RandomSource& random) {
    return ProcessCache::DrawAtLevel(level, random);
}

} // namespace quorvel

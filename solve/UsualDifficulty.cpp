#include "UsualDifficulty.h"

#include "DifficultySearch.h"
#include "UsualRules.h"

#include <algorithm>
#include <stdexcept>

namespace quorvel {

namespace difficulty {

namespace {

// A value on the way, as a fraction that is never reduced, its denominator
// above zero. A step at most doubles the product of its operands' fields,
// so four cards up to 13 keep both below 2^18, and no gcd is needed to
// compare them.
struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;
    bool operator==(const Fraction& other) const { return num * other.den == other.num * den; }
    bool operator!=(const Fraction& other) const { return !(*this == other); }
};

// Exact arithmetic: every step but a zero divisor, nothing dropped.
struct UsualArithmetic {
    using Value = Fraction;

    static Value Whole(std::int32_t whole) { return {whole, 1}; }
    static std::int64_t Num(const Value& value) { return value.num; }
    static std::int64_t Den(const Value& value) { return value.den; }

    static bool Apply(Step step, const Value& a, const Value& b, Value& out, bool&) {
        switch (step) {
        case Step::Add:
            out = {a.num * b.den + b.num * a.den, a.den * b.den};
            return true;
        case Step::Subtract:
            out = {a.num * b.den - b.num * a.den, a.den * b.den};
            return true;
        case Step::Multiply:
            out = {a.num * b.num, a.den * b.den};
            return true;
        case Step::Divide:
            break;
        }
        if (b.num == 0) {
            return false;
        }
        out = {a.num * b.den, a.den * b.num};
        if (out.den < 0) {
            out = {-out.num, -out.den};
        }
        return true;
    }

    template <typename Item, typename Make>
    static void EachStep(const Item& a, const Item& b, Make&& make) {
        make(Step::Add, a, b);
        make(Step::Multiply, a, b);
        make(Step::Subtract, a, b);
        make(Step::Divide, a, b);
        if (a.value != b.value) {
            make(Step::Subtract, b, a);
            make(Step::Divide, b, a);
        }
    }
};

} // namespace

// Fitted on the odd-rank rows of people's ranking of deals by their median
// solve time under the usual rules, by the same coordinate search as the
// game's own weights; bench/difficulty's fit program repeats it.
Weights FittedUsualWeights() {
    Weights w;
    w.add = 2.137;
    w.subtract = 0.517;
    w.multiply = 1.844;
    w.divide = 0.636;
    w.trivial = -1.651;
    w.byOne = -1.477;
    w.repeated = -1.941;
    w.large = 0.552;
    w.notFactor = 1.925;
    w.negative = 2.191;
    w.fraction = 8.902;
    w.lastAdd = -2.048;
    w.lastSubtract = 1.667;
    w.lastDivide = 6.531;
    w.lastOtherProduct = 3.798;
    w.twoPairs = 0.148;
    w.temperature = 1.579;
    return w;
}

// The weighted thirds of the fitted numbers, from the fit program.
Cuts FittedUsualCuts() {
    return {-2.7828, -0.4647};
}

std::optional<double> RateUsual(const UsualValues& values, const Weights& weights) {
    const auto rating = RateWith<UsualArithmetic>(values, weights);
    if (!rating) {
        return std::nullopt;
    }
    return rating->cost;
}

} // namespace difficulty

namespace {

// How many ascending runs of k values there are from n values.
constexpr std::size_t Multisets(std::size_t n, std::size_t k) {
    std::size_t count = 1; // C(n + k - 1, k), built up so that each step divides evenly
    for (std::size_t i = 1; i <= k; ++i) {
        count = count * (n + i - 1) / i;
    }
    return count;
}

constexpr std::size_t Values = HighestCard - LowestCard + 1;
constexpr std::size_t CacheSize = Multisets(Values, CardCount); // 1820

difficulty::UsualValues Sorted(const CardValues& cards) {
    if (cards.size() != static_cast<std::size_t>(CardCount)) {
        throw std::invalid_argument("a deal holds four cards");
    }
    difficulty::UsualValues values{};
    for (int i = 0; i < CardCount; ++i) {
        if (cards[i] < LowestCard || cards[i] > HighestCard) {
            throw std::invalid_argument("a card value runs from 1 to 13");
        }
        values[i] = UsualValue(cards[i]);
    }
    std::sort(values.begin(), values.end());
    return values;
}

// The place of the sorted values among all the deals in ascending order:
// the runs that start lower at some card come first.
std::size_t CacheIndex(const difficulty::UsualValues& values) {
    std::size_t index = 0;
    std::int32_t from = LowestCard;
    for (int i = 0; i < CardCount; ++i) {
        const auto rest = static_cast<std::size_t>(CardCount - i - 1);
        for (std::int32_t value = from; value < values[i]; ++value) {
            index += Multisets(static_cast<std::size_t>(HighestCard - value + 1), rest);
        }
        from = values[i];
    }
    return index;
}

} // namespace

UsualDifficultyCache::UsualDifficultyCache() : entries_(CacheSize) {}

std::optional<Difficulty> UsualDifficultyCache::Of(const CardValues& cards) {
    const auto values = Sorted(cards);
    return difficulty::Known(entries_[CacheIndex(values)], [&]() -> std::optional<Difficulty> {
        const auto cost = difficulty::RateUsual(values, difficulty::FittedUsualWeights());
        if (!cost) {
            return std::nullopt;
        }
        return Difficulty{*cost, difficulty::LevelAt(*cost, difficulty::FittedUsualCuts())};
    });
}

using ProcessCache = difficulty::ProcessWide<UsualDifficultyCache>;

std::optional<Difficulty> UsualDifficultyOf(const CardValues& cards) {
    return ProcessCache::Of(cards);
}

CardValues DrawAtUsualLevel(Level level, RandomSource& random, UsualDifficultyCache& cache) {
    return difficulty::DrawAtLevelFrom(level, random, cache);
}

CardValues DrawAtUsualLevel(Level level, RandomSource& random) {
    return ProcessCache::DrawAtLevel(level, random);
}

std::optional<Level> LevelOf(const CardValues& cards, RuleSet rules) {
    if (rules == RuleSet::Game) {
        return LevelOf(cards);
    }
    const std::optional<Difficulty> difficulty = UsualDifficultyOf(cards);
    if (!difficulty) {
        return std::nullopt;
    }
    return difficulty->level;
}

CardValues DrawAtLevel(Level level, RandomSource& random, RuleSet rules) {
    return rules == RuleSet::Usual ? DrawAtUsualLevel(level, random) : DrawAtLevel(level, random);
}

} // namespace quorvel

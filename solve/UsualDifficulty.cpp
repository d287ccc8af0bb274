#include "UsualDifficulty.h"

#include "UsualRules.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace quorvel {

namespace difficulty {

namespace {

enum class Step : char { Add, Subtract, Multiply, Divide };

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

// a step b into out; false for a zero divisor.
bool Apply(Step step, const Fraction& a, const Fraction& b, Fraction& out) {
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

// A value on the way: a card, or the result of joining two of them.
struct Item {
    Fraction value;
    double cost = 0;  // of the steps that made it
    bool card = true; // not made by a step
    bool operator==(const Item& other) const {
        return value == other.value && cost == other.cost && card == other.card;
    }
};

bool Is(const Fraction& value, std::int64_t whole) {
    return value.num == whole * value.den;
}

bool Above(const Fraction& value, std::int64_t whole) {
    return value.num > whole * value.den;
}

bool Negative(const Fraction& value) {
    return value.num < 0;
}

bool IsWhole(const Fraction& value) {
    return value.num % value.den == 0;
}

bool FactorOfTarget(const Fraction& value) {
    if (!IsWhole(value)) {
        return false;
    }
    const std::int64_t whole = value.num / value.den;
    return whole > 0 && TargetValue % whole == 0;
}

bool Trivial(Step step, const Item& a, const Item& b, const Fraction& result) {
    switch (step) {
    case Step::Multiply:
        return Is(a.value, 1) || Is(b.value, 1) || Is(result, 0);
    case Step::Divide:
        return Is(b.value, 1) || Is(result, 0);
    case Step::Add:
    case Step::Subtract:
        return Is(a.value, 0) || Is(b.value, 0) || Is(result, 0);
    }
    return false;
}

bool ByOne(Step step, const Item& a, const Item& b) {
    return (step == Step::Add || step == Step::Subtract) && (Is(a.value, 1) || Is(b.value, 1));
}

double OperatorCost(Step step, double add, double subtract, double multiply, double divide) {
    switch (step) {
    case Step::Add:
        return add;
    case Step::Subtract:
        return subtract;
    case Step::Multiply:
        return multiply;
    case Step::Divide:
        break;
    }
    return divide;
}

double StepCost(Step step, const Item& a, const Item& b, const Fraction& result,
                const UsualWeights& w) {
    double cost = 0;
    if (Trivial(step, a, b, result)) {
        cost = w.trivial;
    } else if (ByOne(step, a, b)) {
        cost = w.byOne;
    } else {
        cost = OperatorCost(step, w.add, w.subtract, w.multiply, w.divide);
    }
    if (Above(result, TargetValue)) {
        cost += w.large;
    } else if (!FactorOfTarget(result)) {
        cost += w.notFactor;
    }
    if (Negative(result)) {
        cost += w.negative;
    }
    if (!IsWhole(result)) {
        cost += w.fraction;
    }
    return cost;
}

// The last step, which makes 24 out of a and b.
double LastCost(Step step, const Item& a, const Item& b, const UsualWeights& w) {
    double cost = a.cost + b.cost;
    if (Trivial(step, a, b, Fraction{TargetValue, 1})) {
        cost += w.trivial;
    } else if (ByOne(step, a, b)) {
        cost += w.byOne;
    } else if (step == Step::Multiply) {
        // Two factors of 24 (3*8, 4*6, 2*12) are what players look for first.
        cost += FactorOfTarget(a.value) && FactorOfTarget(b.value) ? 0 : w.lastOtherProduct;
    } else {
        cost += OperatorCost(step, w.lastAdd, w.lastSubtract, 0, w.lastDivide);
    }
    if (!a.card && !b.card) {
        cost += w.twoPairs;
    }
    return cost;
}

struct Search {
    const UsualWeights& w;
    double sum = 0; // of exp(-cost / temperature) over the answers

    // Joins a and b in every way exact arithmetic allows, handing each
    // result on; a zero divisor is no way at all.
    template <typename Next> void Join(const Item& a, const Item& b, Next&& next) {
        const auto make = [&](Step step, const Item& x, const Item& y) {
            Item joined;
            if (!Apply(step, x.value, y.value, joined.value)) {
                return;
            }
            joined.card = false;
            next(step, x, y, joined);
        };
        make(Step::Add, a, b);
        make(Step::Multiply, a, b);
        make(Step::Subtract, a, b);
        make(Step::Divide, a, b);
        if (a.value != b.value) {
            make(Step::Subtract, b, a);
            make(Step::Divide, b, a);
        }
    }

    void Last(const Item& a, const Item& b) {
        // Two pairs joined at the end are found twice, once for each pair
        // made first.
        const double share = !a.card && !b.card ? 0.5 : 1.0;
        Join(a, b, [&](Step step, const Item& x, const Item& y, const Item& joined) {
            if (Is(joined.value, TargetValue)) {
                sum += share * std::exp(-LastCost(step, x, y, w) / w.temperature);
            }
        });
    }

    void Reduce(std::vector<Item>& items) {
        if (items.size() == 2) {
            Last(items[0], items[1]);
            return;
        }
        std::vector<std::pair<Item, Item>> tried;
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                // Equal cards give the same joins: each pair of values once.
                const auto pair = std::make_pair(items[i], items[j]);
                if (std::find(tried.begin(), tried.end(), pair) != tried.end()) {
                    continue;
                }
                tried.push_back(pair);
                std::vector<Item> rest;
                for (std::size_t k = 0; k < items.size(); ++k) {
                    if (k != i && k != j) {
                        rest.push_back(items[k]);
                    }
                }
                Join(items[i], items[j], [&](Step step, const Item& x, const Item& y, Item joined) {
                    joined.cost = x.cost + y.cost + StepCost(step, x, y, joined.value, w);
                    rest.push_back(joined);
                    Reduce(rest);
                    rest.pop_back();
                });
            }
        }
    }
};

} // namespace

// Fitted on the odd-rank rows of people's ranking of deals by their median
// solve time under the usual rules, by the same coordinate search as the
// game's own weights; bench/difficulty's fit program repeats it.
UsualWeights FittedUsualWeights() {
    UsualWeights w;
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

std::optional<double> RateUsual(const UsualValues& values, const UsualWeights& weights) {
    Search search{weights};
    std::vector<Item> items;
    for (const auto value : values) {
        items.push_back({Fraction{value, 1}, 0, true});
    }
    search.Reduce(items);
    if (search.sum <= 0) {
        return std::nullopt;
    }
    double repeats = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        repeats += values[i] == values[i - 1] ? weights.repeated : 0;
    }
    return repeats - weights.temperature * std::log(search.sum);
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

Level LevelOf(double score) {
    const auto cuts = difficulty::FittedUsualCuts();
    if (score < cuts.easyBelow) {
        return Level::Easy;
    }
    return score < cuts.hardFrom ? Level::Medium : Level::Hard;
}

} // namespace

UsualDifficultyCache::UsualDifficultyCache() : entries_(CacheSize) {}

std::optional<Difficulty> UsualDifficultyCache::Of(const CardValues& cards) {
    const auto values = Sorted(cards);
    Entry& entry = entries_[CacheIndex(values)];
    if (!entry.known) {
        const auto cost = difficulty::RateUsual(values, difficulty::FittedUsualWeights());
        entry.known = true;
        entry.makeable = cost.has_value();
        if (cost) {
            entry.difficulty = {*cost, LevelOf(*cost)};
        }
    }
    if (!entry.makeable) {
        return std::nullopt;
    }
    return entry.difficulty;
}

namespace {

std::mutex& CacheMutex() {
    static std::mutex mutex;
    return mutex;
}

UsualDifficultyCache& ProcessCache() {
    static UsualDifficultyCache cache;
    return cache;
}

} // namespace

std::optional<Difficulty> UsualDifficultyOf(const CardValues& cards) {
    const std::lock_guard<std::mutex> lock(CacheMutex());
    return ProcessCache().Of(cards);
}

CardValues DrawAtUsualLevel(Level level, RandomSource& random, UsualDifficultyCache& cache) {
    CardValues cards;
    for (;;) {
        DrawCards(cards, random);
        const auto difficulty = cache.Of(cards);
        if (difficulty && difficulty->level == level) {
            return cards;
        }
    }
}

CardValues DrawAtUsualLevel(Level level, RandomSource& random) {
    const std::lock_guard<std::mutex> lock(CacheMutex());
    return DrawAtUsualLevel(level, random, ProcessCache());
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

#include "Difficulty.h"

#include "Evaluator.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

namespace quorvel {

namespace difficulty {

namespace {

enum class Step : char { Add, Subtract, Multiply, Divide };

constexpr char OperatorOf(Step step) {
    constexpr char operators[] = {'+', '-', '*', '/'};
    return operators[static_cast<int>(step)];
}

// A value on the way: a card, or the result of joining two of them.
struct Item {
    std::int32_t value = 0;
    double cost = 0;             // of the steps that made it
    bool card = true;            // not made by a step
    bool dropsRemainder = false; // a division on its way truncated
    bool operator==(const Item& other) const {
        return value == other.value && cost == other.cost && card == other.card &&
               dropsRemainder == other.dropsRemainder;
    }
};

bool FactorOfTarget(std::int32_t value) {
    return value > 0 && TargetValue % value == 0;
}

bool Trivial(Step step, const Item& a, const Item& b, std::int32_t result) {
    switch (step) {
    case Step::Multiply:
        return a.value == 1 || b.value == 1 || result == 0;
    case Step::Divide:
        return b.value == 1 || result == 0;
    case Step::Add:
    case Step::Subtract:
        return a.value == 0 || b.value == 0 || result == 0;
    }
    return false;
}

double StepCost(Step step, const Item& a, const Item& b, std::int32_t result, const Weights& w) {
    double cost = 0;
    if (Trivial(step, a, b, result)) {
        cost = w.trivial;
    } else if ((step == Step::Add || step == Step::Subtract) && (a.value == 1 || b.value == 1)) {
        cost = w.byOne;
    } else {
        switch (step) {
        case Step::Add:
            cost = w.add;
            break;
        case Step::Subtract:
            cost = w.subtract;
            break;
        case Step::Multiply:
            cost = w.multiply;
            break;
        case Step::Divide:
            cost = w.divide;
            break;
        }
    }
    if (result > TargetValue) {
        cost += w.large;
    } else if (!FactorOfTarget(result)) {
        cost += w.notFactor;
    }
    return cost;
}

// The last step, which makes 24 out of a and b.
double LastCost(Step step, const Item& a, const Item& b, const Weights& w) {
    double cost = a.cost + b.cost;
    if (Trivial(step, a, b, TargetValue)) {
        cost += w.trivial;
    } else if ((step == Step::Add || step == Step::Subtract) && (a.value == 1 || b.value == 1)) {
        cost += w.byOne;
    } else {
        switch (step) {
        case Step::Add:
            cost += w.lastAdd;
            break;
        case Step::Subtract:
            cost += w.lastSubtract;
            break;
        case Step::Multiply:
            // Two factors of 24 (3*8, 4*6, 2*12) are what players look for
            // first: the measure against which the rest is costed.
            cost += FactorOfTarget(a.value) && FactorOfTarget(b.value) ? 0 : w.lastOtherProduct;
            break;
        case Step::Divide:
            cost += w.lastDivide;
            break;
        }
    }
    if (!a.card && !b.card) {
        cost += w.twoPairs;
    }
    return cost;
}

// The soft minimum of the costs of the answers, kept apart for the exact
// answers and those that drop a remainder.
struct Sums {
    double exact = 0;
    double remainder = 0;
};

struct Search {
    const Weights& w;
    Sums sums;

    void Answer(double cost, bool dropsRemainder, double share) {
        (dropsRemainder ? sums.remainder : sums.exact) += share * std::exp(-cost / w.temperature);
    }

    // Joins a and b in every way the game allows, handing each result on.
    // The game's own step decides: a result below zero or a zero divisor is
    // no way at all, and a division may drop a remainder.
    template <typename Next> void Join(const Item& a, const Item& b, Next&& next) {
        const auto make = [&](Step step, const Item& x, const Item& y) {
            const StepResult result = ApplyStep(OperatorOf(step), x.value, y.value);
            if (result.fault != StepFault::None) {
                return;
            }
            Item joined;
            joined.value = result.value;
            joined.card = false;
            joined.dropsRemainder = x.dropsRemainder || y.dropsRemainder || result.dropsRemainder;
            next(step, x, y, joined);
        };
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

    void Last(const Item& a, const Item& b) {
        // Two pairs joined at the end are found twice, once for each pair
        // made first.
        const double share = !a.card && !b.card ? 0.5 : 1.0;
        Join(a, b, [&](Step step, const Item& x, const Item& y, const Item& joined) {
            if (joined.value == TargetValue) {
                Answer(LastCost(step, x, y, w), joined.dropsRemainder, share);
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

double SoftMinimum(double sum, double temperature) {
    return -temperature * std::log(sum);
}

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
    Search search{weights, {}};
    std::vector<Item> items;
    for (const auto value : values) {
        items.push_back({value, 0, true, false});
    }
    search.Reduce(items);
    double repeats = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        repeats += values[i] == values[i - 1] ? weights.repeated : 0;
    }
    if (search.sums.exact > 0) {
        return Rating{repeats + SoftMinimum(search.sums.exact, weights.temperature), false};
    }
    if (search.sums.remainder > 0) {
        return Rating{repeats + SoftMinimum(search.sums.remainder, weights.temperature), true};
    }
    return std::nullopt;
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

Level LevelOfScore(double score) {
    const auto cuts = difficulty::FittedCuts();
    if (score < cuts.easyBelow) {
        return Level::Easy;
    }
    return score < cuts.hardFrom ? Level::Medium : Level::Hard;
}

} // namespace

DifficultyCache::DifficultyCache() : entries_(CacheSize) {}

std::optional<Difficulty> DifficultyCache::Of(const CardValues& cards) {
    const difficulty::Values values = CountedDeal(cards);
    Entry& entry = entries_[CacheIndex(values)];
    if (!entry.known) {
        const auto rating = difficulty::Rate(values, difficulty::FittedWeights());
        entry.known = true;
        entry.makeable = rating.has_value();
        if (rating) {
            entry.difficulty = {difficulty::Score(*rating),
                                rating->remainderOnly ? Level::Hard : LevelOfScore(rating->cost)};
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

DifficultyCache& ProcessCache() {
    static DifficultyCache cache;
    return cache;
}

} // namespace

std::optional<Difficulty> DifficultyOf(const CardValues& cards) {
    const std::lock_guard<std::mutex> lock(CacheMutex());
    return ProcessCache().Of(cards);
}

std::optional<Level> LevelOf(const CardValues& cards) {
    const std::optional<Difficulty> difficulty = DifficultyOf(cards);
    if (!difficulty) {
        return std::nullopt;
    }
    return difficulty->level;
}

CardValues DrawAtLevel(Level level, RandomSource& random, DifficultyCache& cache) {
    CardValues cards;
    for (;;) {
        DrawCards(cards, random);
        const auto difficulty = cache.Of(cards);
        if (difficulty && difficulty->level == level) {
            return cards;
        }
    }
}

CardValues DrawAtLevel(Level level, RandomSource& random) {
    const std::lock_guard<std::mutex> lock(CacheMutex());
    return DrawAtLevel(level, random, ProcessCache());
}

} // namespace quorvel

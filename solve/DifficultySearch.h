// The search behind both difficulties (Difficulty.h, UsualDifficulty.h):
// every way of making 24 from a deal, each costed as the comments on Weights
// say, the soft minimum over them, the cut into levels, the caches and the
// draw of a level. Only solve/ includes it.
//
// The rules differ only in their arithmetic, which each difficulty gives as
// a type A with
//   using Value = ...;                 // a value on the way; == and !=
//   static Value Whole(std::int32_t);  // a card's value
//   static std::int64_t Num(const Value&), Den(const Value&); // Den above 0
//   static bool Apply(Step, const Value& x, const Value& y, Value& out,
//                     bool& dropsRemainder); // x step y; false: no such step
//   template <typename Item, typename Make>
//   static void EachStep(const Item& a, const Item& b, Make&& make);
// EachStep calls make(step, x, y) for every way its rules try to join a and
// b, x and y being a and b in either order; the order of the calls is the
// order in which the answers' shares are added up.
#pragma once

#include "Difficulty.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace quorvel::difficulty {

enum class Step : char { Add, Subtract, Multiply, Divide };

// A value on the way: a card, or the result of joining two of them.
template <typename Value> struct Item {
    Value value{};
    double cost = 0;             // of the steps that made it
    bool card = true;            // not made by a step
    bool dropsRemainder = false; // a division on its way truncated
    bool operator==(const Item& other) const {
        return value == other.value && cost == other.cost && card == other.card &&
               dropsRemainder == other.dropsRemainder;
    }
};

template <typename A> bool Is(const typename A::Value& value, std::int64_t whole) {
    return A::Num(value) == whole * A::Den(value);
}

template <typename A> bool Above(const typename A::Value& value, std::int64_t whole) {
    return A::Num(value) > whole * A::Den(value);
}

template <typename A> bool Negative(const typename A::Value& value) {
    return A::Num(value) < 0;
}

template <typename A> bool IsWhole(const typename A::Value& value) {
    return A::Num(value) % A::Den(value) == 0;
}

template <typename A> bool FactorOfTarget(const typename A::Value& value) {
    if (!IsWhole<A>(value)) {
        return false;
    }
    const std::int64_t whole = A::Num(value) / A::Den(value);
    return whole > 0 && TargetValue % whole == 0;
}

template <typename A>
bool Trivial(Step step, const Item<typename A::Value>& a, const Item<typename A::Value>& b,
             const typename A::Value& result) {
    switch (step) {
    case Step::Multiply:
        return Is<A>(a.value, 1) || Is<A>(b.value, 1) || Is<A>(result, 0);
    case Step::Divide:
        return Is<A>(b.value, 1) || Is<A>(result, 0);
    case Step::Add:
    case Step::Subtract:
        return Is<A>(a.value, 0) || Is<A>(b.value, 0) || Is<A>(result, 0);
    }
    return false;
}

// Adding or taking away 1.
template <typename A>
bool ByOne(Step step, const Item<typename A::Value>& a, const Item<typename A::Value>& b) {
    return (step == Step::Add || step == Step::Subtract) &&
           (Is<A>(a.value, 1) || Is<A>(b.value, 1));
}

inline double OperatorCost(Step step, double add, double subtract, double multiply, double divide) {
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

template <typename A>
double StepCost(Step step, const Item<typename A::Value>& a, const Item<typename A::Value>& b,
                const typename A::Value& result, const Weights& w) {
    double cost = 0;
    if (Trivial<A>(step, a, b, result)) {
        cost = w.trivial;
    } else if (ByOne<A>(step, a, b)) {
        cost = w.byOne;
    } else {
        cost = OperatorCost(step, w.add, w.subtract, w.multiply, w.divide);
    }
    if (Above<A>(result, TargetValue)) {
        cost += w.large;
    } else if (!FactorOfTarget<A>(result)) {
        cost += w.notFactor;
    }
    if (Negative<A>(result)) {
        cost += w.negative;
    }
    if (!IsWhole<A>(result)) {
        cost += w.fraction;
    }
    return cost;
}

// The last step, which makes 24 out of a and b.
template <typename A>
double LastCost(Step step, const Item<typename A::Value>& a, const Item<typename A::Value>& b,
                const Weights& w) {
    double cost = a.cost + b.cost;
    if (Trivial<A>(step, a, b, A::Whole(TargetValue))) {
        cost += w.trivial;
    } else if (ByOne<A>(step, a, b)) {
        cost += w.byOne;
    } else if (step == Step::Multiply) {
        // Two factors of 24 (3*8, 4*6, 2*12) are what players look for
        // first: the measure against which the rest is costed.
        cost += FactorOfTarget<A>(a.value) && FactorOfTarget<A>(b.value) ? 0 : w.lastOtherProduct;
    } else {
        cost += OperatorCost(step, w.lastAdd, w.lastSubtract, 0, w.lastDivide);
    }
    if (!a.card && !b.card) {
        cost += w.twoPairs;
    }
    return cost;
}

template <typename A> struct Search {
    using Part = Item<typename A::Value>;

    const Weights& w;
    // The sums of exp(-cost / temperature) over the answers, kept apart for
    // the exact answers and those that drop a remainder.
    double exact = 0;
    double remainder = 0;

    // Joins a and b in every way the rules allow, handing each result on.
    template <typename Next> void Join(const Part& a, const Part& b, Next&& next) {
        A::EachStep(a, b, [&](Step step, const Part& x, const Part& y) {
            Part joined;
            bool dropsRemainder = false;
            if (!A::Apply(step, x.value, y.value, joined.value, dropsRemainder)) {
                return;
            }
            joined.card = false;
            joined.dropsRemainder = x.dropsRemainder || y.dropsRemainder || dropsRemainder;
            next(step, x, y, joined);
        });
    }

    void Last(const Part& a, const Part& b) {
        // Two pairs joined at the end are found twice, once for each pair
        // made first.
        const double share = !a.card && !b.card ? 0.5 : 1.0;
        Join(a, b, [&](Step step, const Part& x, const Part& y, const Part& joined) {
            if (Is<A>(joined.value, TargetValue)) {
                (joined.dropsRemainder ? remainder : exact) +=
                    share * std::exp(-LastCost<A>(step, x, y, w) / w.temperature);
            }
        });
    }

    void Reduce(std::vector<Part>& items) {
        if (items.size() == 2) {
            Last(items[0], items[1]);
            return;
        }
        std::vector<std::pair<Part, Part>> tried;
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                // Equal cards give the same joins: each pair of values once.
                const auto pair = std::make_pair(items[i], items[j]);
                if (std::find(tried.begin(), tried.end(), pair) != tried.end()) {
                    continue;
                }
                tried.push_back(pair);
                std::vector<Part> rest;
                for (std::size_t k = 0; k < items.size(); ++k) {
                    if (k != i && k != j) {
                        rest.push_back(items[k]);
                    }
                }
                Join(items[i], items[j], [&](Step step, const Part& x, const Part& y, Part joined) {
                    joined.cost = x.cost + y.cost + StepCost<A>(step, x, y, joined.value, w);
                    rest.push_back(joined);
                    Reduce(rest);
                    rest.pop_back();
                });
            }
        }
    }
};

// The soft minimum of the costs of the exact answers of the deal (values
// ascending), or when it has none, of those that drop a remainder; nullopt
// when it has no answer at all.
template <typename A>
std::optional<Rating> RateWith(const std::array<std::int32_t, CardCount>& values,
                               const Weights& weights) {
    Search<A> search{weights};
    std::vector<Item<typename A::Value>> items;
    for (const auto value : values) {
        items.push_back({A::Whole(value), 0, true, false});
    }
    search.Reduce(items);
    double repeats = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        repeats += values[i] == values[i - 1] ? weights.repeated : 0;
    }
    if (search.exact > 0) {
        return Rating{repeats - weights.temperature * std::log(search.exact), false};
    }
    if (search.remainder > 0) {
        return Rating{repeats - weights.temperature * std::log(search.remainder), true};
    }
    return std::nullopt;
}

inline Level LevelAt(double cost, const Cuts& cuts) {
    if (cost < cuts.easyBelow) {
        return Level::Easy;
    }
    return cost < cuts.hardFrom ? Level::Medium : Level::Hard;
}

// The entry's difficulty, worked out by rate() the first time it is asked.
template <typename Rate> std::optional<Difficulty> Known(CacheEntry& entry, Rate&& rate) {
    if (!entry.known) {
        entry.difficulty = rate();
        entry.known = true;
    }
    return entry.difficulty;
}

template <typename Cache>
CardValues DrawAtLevelFrom(Level level, RandomSource& random, Cache& cache) {
    CardValues cards;
    for (;;) {
        DrawCards(cards, random);
        const auto difficulty = cache.Of(cards);
        if (difficulty && difficulty->level == level) {
            return cards;
        }
    }
}

// The process-wide cache of one kind, and the lock that guards it.
template <typename Cache> struct ProcessWide {
    std::mutex mutex;
    Cache cache;

    static ProcessWide& Get() {
        static ProcessWide shared;
        return shared;
    }
    static std::optional<Difficulty> Of(const CardValues& cards) {
        ProcessWide& shared = Get();
        const std::lock_guard<std::mutex> lock(shared.mutex);
        return shared.cache.Of(cards);
    }
    static CardValues DrawAtLevel(Level level, RandomSource& random) {
        ProcessWide& shared = Get();
        const std::lock_guard<std::mutex> lock(shared.mutex);
        return DrawAtLevelFrom(level, random, shared.cache);
    }
};

} // namespace quorvel::difficulty

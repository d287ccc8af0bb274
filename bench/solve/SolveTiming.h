// The timings that the game's own rules and the usual ones share: the full
// table of answers, and the hint of every deal, of the slowest and of one.
// Each takes what it times as a function of the deal.
#pragma once

#include "Cards.h"
#include "Solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>

namespace quorvel::bench {

// The answers for every deal; makeSolve() gives, at each iteration, the
// function from a deal to its number of answers. The counters are the
// answers, the deals that have one, and the deals.
template <typename MakeSolve> void SolveAllDeals(benchmark::State& state, MakeSolve makeSolve) {
    const auto deals = AllDeals();
    for (auto _ : state) {
        auto solve = makeSolve();
        std::size_t answers = 0;
        std::size_t solvable = 0;
        for (const auto& deal : deals) {
            const std::size_t found = solve(deal);
            answers += found;
            solvable += found == 0 ? 0 : 1;
        }
        benchmark::DoNotOptimize(answers);
        state.counters["answers"] = static_cast<double>(answers);
        state.counters["solvable"] = static_cast<double>(solvable);
    }
    state.counters["deals"] = static_cast<double>(deals.size());
}

// Every deal in turn; per_deal is the mean time of one.
template <typename Hint> void HintEveryDeal(benchmark::State& state, Hint hint) {
    const auto deals = AllDeals();
    for (auto _ : state) {
        for (const auto& deal : deals) {
            benchmark::DoNotOptimize(hint(deal));
        }
    }
    state.counters["per_deal"] = benchmark::Counter(static_cast<double>(deals.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// The deal whose hint takes longest, by the best of a few timed runs of each.
template <typename Hint> CardValues SlowestDeal(Hint hint) {
    using Clock = std::chrono::steady_clock;
    CardValues slowest;
    Clock::duration longest{};
    for (const auto& deal : AllDeals()) {
        Clock::duration best = Clock::duration::max();
        for (int run = 0; run < 3; ++run) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(hint(deal));
            best = std::min(best, Clock::now() - start);
        }
        if (best > longest) {
            longest = best;
            slowest = deal;
        }
    }
    return slowest;
}

inline std::string Show(const CardValues& cards) {
    std::string text;
    for (const auto card : cards) {
        text += (text.empty() ? "" : " ") + std::to_string(card);
    }
    return text;
}

// The hint of one deal, which labels the figures.
template <typename Hint>
void HintOneDeal(benchmark::State& state, const CardValues& deal, Hint hint) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(hint(deal));
    }
    state.SetLabel(Show(deal));
}

} // namespace quorvel::bench

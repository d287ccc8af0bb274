// What the hint key costs: one deal solved from nothing, with a solver of its
// own, as the window does on the first press in a deal. Wanted: well under
// 10 ms for every deal, so that the box comes at once.
#include "Hint.h"
#include "Solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

// Every deal in turn; per_deal is the mean time of one.
void BM_HintEveryDeal(benchmark::State& state) {
    const auto deals = quorvel::AllDeals();
    for (auto _ : state) {
        for (const auto& deal : deals) {
            benchmark::DoNotOptimize(quorvel::HintFor(deal));
        }
    }
    state.counters["per_deal"] = benchmark::Counter(static_cast<double>(deals.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_HintEveryDeal)->Unit(benchmark::kMillisecond);

// The deal that takes longest, by the best of a few timed runs of each.
quorvel::CardValues SlowestDeal() {
    using Clock = std::chrono::steady_clock;
    quorvel::CardValues slowest;
    Clock::duration longest{};
    for (const auto& deal : quorvel::AllDeals()) {
        Clock::duration best = Clock::duration::max();
        for (int run = 0; run < 3; ++run) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(quorvel::HintFor(deal));
            best = std::min(best, Clock::now() - start);
        }
        if (best > longest) {
            longest = best;
            slowest = deal;
        }
    }
    return slowest;
}

std::string Show(const quorvel::CardValues& cards) {
    std::string text;
    for (const auto card : cards) {
        text += (text.empty() ? "" : " ") + std::to_string(card);
    }
    return text;
}

void BM_HintSlowestDeal(benchmark::State& state) {
    static const quorvel::CardValues deal = SlowestDeal();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::HintFor(deal));
    }
    state.SetLabel(Show(deal));
}
BENCHMARK(BM_HintSlowestDeal)->Unit(benchmark::kMicrosecond);

// A few deals a player knows: many answers, none even, none at all.
void BM_HintDeal(benchmark::State& state) {
    const quorvel::CardValues deal = {
        static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
        static_cast<int>(state.range(2)), static_cast<int>(state.range(3))};
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::HintFor(deal));
    }
    state.SetLabel(Show(deal));
}
BENCHMARK(BM_HintDeal)
    ->Args({4, 6, 7, 8})
    ->Args({3, 3, 8, 8})
    ->Args({12, 12, 12, 12})
    ->Unit(benchmark::kMicrosecond);

} // namespace

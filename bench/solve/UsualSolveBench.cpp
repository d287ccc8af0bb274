// The usual rules' solver and hint: the full table of quorvel-solve --rules
// usual --all (wanted: under 0.2 s), and the hint of one deal (wanted: under
// 10 ms for every deal, the slowest included).
#include "Solver.h"
#include "UsualHint.h"
#include "UsualSolver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

void BM_UsualSolverAllDeals(benchmark::State& state) {
    const auto deals = quorvel::AllDeals();
    for (auto _ : state) {
        std::size_t answers = 0;
        std::size_t solvable = 0;
        for (const auto& deal : deals) {
            const std::size_t found = quorvel::SolveUsual(deal).size();
            answers += found;
            solvable += found == 0 ? 0 : 1;
        }
        benchmark::DoNotOptimize(answers);
        state.counters["answers"] = static_cast<double>(answers);
        state.counters["solvable"] = static_cast<double>(solvable);
    }
    state.counters["deals"] = static_cast<double>(deals.size());
}
BENCHMARK(BM_UsualSolverAllDeals)->Unit(benchmark::kMillisecond);

void BM_UsualHintEveryDeal(benchmark::State& state) {
    const auto deals = quorvel::AllDeals();
    for (auto _ : state) {
        for (const auto& deal : deals) {
            benchmark::DoNotOptimize(quorvel::UsualHintFor(deal));
        }
    }
    state.counters["per_deal"] = benchmark::Counter(static_cast<double>(deals.size()),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_UsualHintEveryDeal)->Unit(benchmark::kMillisecond);

// The deal whose hint takes longest, by the best of a few timed runs of each.
quorvel::CardValues SlowestUsualDeal() {
    using Clock = std::chrono::steady_clock;
    quorvel::CardValues slowest;
    Clock::duration longest{};
    for (const auto& deal : quorvel::AllDeals()) {
        Clock::duration best = Clock::duration::max();
        for (int run = 0; run < 3; ++run) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(quorvel::UsualHintFor(deal));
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

void BM_UsualHintSlowestDeal(benchmark::State& state) {
    static const quorvel::CardValues deal = SlowestUsualDeal();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::UsualHintFor(deal));
    }
    state.SetLabel(Show(deal));
}
BENCHMARK(BM_UsualHintSlowestDeal)->Unit(benchmark::kMicrosecond);

} // namespace

// What quorvel-solve --all costs: the answers for all 1820 multisets of four
// cards, every answer confirmed by Judge; beside it, brute force that writes
// out all 7680 raw expressions of each deal and judges every one of them.
#include "Solver.h"
#include "SolverNaive.h"

#include <benchmark/benchmark.h>

namespace {

// As --all runs it: one solver, so that deals which the number check sees
// alike (J, Q and K being 1) share a search.
void BM_SolverAllDeals(benchmark::State& state) {
    const auto deals = quorvel::AllDeals();
    for (auto _ : state) {
        quorvel::Solver solver;
        std::size_t answers = 0;
        std::size_t solvable = 0;
        for (const auto& deal : deals) {
            const std::size_t found = solver.Solve(deal).size();
            answers += found;
            solvable += found == 0 ? 0 : 1;
        }
        benchmark::DoNotOptimize(answers);
        state.counters["answers"] = static_cast<double>(answers);
        // Beside BM_NaiveAllDeals's count of the same name: they must agree.
        state.counters["solvable"] = static_cast<double>(solvable);
    }
    state.counters["deals"] = static_cast<double>(deals.size());
}
BENCHMARK(BM_SolverAllDeals)->Unit(benchmark::kMillisecond);

// Every deal searched afresh: what the sharing saves.
void BM_SolverAllDealsUnshared(benchmark::State& state) {
    const auto deals = quorvel::AllDeals();
    for (auto _ : state) {
        std::size_t answers = 0;
        for (const auto& deal : deals) {
            answers += quorvel::Solver().Solve(deal).size();
        }
        benchmark::DoNotOptimize(answers);
    }
}
BENCHMARK(BM_SolverAllDealsUnshared)->Unit(benchmark::kMillisecond);

// 1820 x 7680 verdicts: tens of seconds, so one pass is enough.
void BM_NaiveAllDeals(benchmark::State& state) {
    const auto deals = quorvel::AllDeals();
    for (auto _ : state) {
        std::size_t solvable = 0;
        for (const auto& deal : deals) {
            solvable += quorvel::NaiveAnswers(deal).empty() ? 0 : 1;
        }
        benchmark::DoNotOptimize(solvable);
        state.counters["solvable"] = static_cast<double>(solvable);
    }
}
BENCHMARK(BM_NaiveAllDeals)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();

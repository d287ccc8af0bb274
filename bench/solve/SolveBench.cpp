// What quorvel-solve --all costs: the answers for all 1820 multisets of four
// cards, every answer confirmed by Judge; beside it, brute force that writes
// out all 7680 raw expressions of each deal and judges every one of them.
#include "SolveTiming.h"
#include "Solver.h"
#include "SolverNaive.h"

#include <benchmark/benchmark.h>

namespace {

// As --all runs it: one solver, so that deals which the number check sees
// alike (J, Q and K being 1) share a search. The count "solvable" stands
// beside BM_NaiveAllDeals's count of the same name: they must agree.
void BM_SolverAllDeals(benchmark::State& state) {
    quorvel::bench::SolveAllDeals(state, [] {
        return [solver = quorvel::Solver()](const quorvel::CardValues& deal) mutable {
            return solver.Solve(deal).size();
        };
    });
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

// The usual rules' solver and hint: the full table of quorvel-solve --rules
// usual --all (wanted: under 0.2 s), and the hint of one deal (wanted: under
// 10 ms for every deal, the slowest included).
#include "SolveTiming.h"
#include "UsualHint.h"
#include "UsualSolver.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quorvel;

void BM_UsualSolverAllDeals(benchmark::State& state) {
    bench::SolveAllDeals(
        state, [] { return [](const CardValues& deal) { return SolveUsual(deal).size(); }; });
}
BENCHMARK(BM_UsualSolverAllDeals)->Unit(benchmark::kMillisecond);

void BM_UsualHintEveryDeal(benchmark::State& state) {
    bench::HintEveryDeal(state, UsualHintFor);
}
BENCHMARK(BM_UsualHintEveryDeal)->Unit(benchmark::kMillisecond);

void BM_UsualHintSlowestDeal(benchmark::State& state) {
    static const CardValues deal = bench::SlowestDeal(UsualHintFor);
    bench::HintOneDeal(state, deal, UsualHintFor);
}
BENCHMARK(BM_UsualHintSlowestDeal)->Unit(benchmark::kMicrosecond);

} // namespace

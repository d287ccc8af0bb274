// What the hint key costs: one deal solved from nothing, with a solver of its
// own, as the window does on the first press in a deal. Wanted: well under
// 10 ms for every deal, so that the box comes at once.
#include "Hint.h"
#include "SolveTiming.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quorvel;

void BM_HintEveryDeal(benchmark::State& state) {
    bench::HintEveryDeal(state, HintFor);
}
BENCHMARK(BM_HintEveryDeal)->Unit(benchmark::kMillisecond);

void BM_HintSlowestDeal(benchmark::State& state) {
    static const CardValues deal = bench::SlowestDeal(HintFor);
    bench::HintOneDeal(state, deal, HintFor);
}
BENCHMARK(BM_HintSlowestDeal)->Unit(benchmark::kMicrosecond);

// A few deals a player knows: many answers, none even, none at all.
void BM_HintDeal(benchmark::State& state) {
    const CardValues deal = {static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                             static_cast<int>(state.range(2)), static_cast<int>(state.range(3))};
    bench::HintOneDeal(state, deal, HintFor);
}
BENCHMARK(BM_HintDeal)
    ->Args({4, 6, 7, 8})
    ->Args({3, 3, 8, 8})
    ->Args({12, 12, 12, 12})
    ->Unit(benchmark::kMicrosecond);

} // namespace

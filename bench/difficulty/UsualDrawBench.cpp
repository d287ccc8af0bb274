// The draw of a deal of a level under the usual rules (wanted: under 16 ms
// in the worst case): cold, from a fresh cache, over many seeds, where each
// new deal drawn is rated on the way; and warm.
#include "DrawTiming.h"
#include "UsualDifficulty.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quorvel;

void BM_UsualColdDrawWorst(benchmark::State& state) {
    bench::ColdDrawWorst<UsualDifficultyCache>(
        state, [](Level level, RandomSource& random, UsualDifficultyCache& cache) {
            return DrawAtUsualLevel(level, random, cache);
        });
}
BENCHMARK(BM_UsualColdDrawWorst)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_UsualRateOneDeal(benchmark::State& state) {
    bench::RateOneDeal(state, difficulty::UsualValues{1, 5, 7, 13},
                       difficulty::FittedUsualWeights(), difficulty::RateUsual);
}
BENCHMARK(BM_UsualRateOneDeal)->Unit(benchmark::kMicrosecond);

void BM_UsualWarmDraw(benchmark::State& state) {
    bench::WarmDraw(
        state, [](Level level, RandomSource& random) { return DrawAtUsualLevel(level, random); });
}
BENCHMARK(BM_UsualWarmDraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

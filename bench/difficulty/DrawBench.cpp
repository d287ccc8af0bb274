// The draw of a deal of a level, as F2 will ask for it: warm (every deal's
// difficulty known), and cold, from a fresh cache, where each new deal drawn
// is rated on the way. The cold worst over many seeds is the draw a player
// could wait for; the first draw of the process is timed on its own.
#include "Difficulty.h"
#include "DrawTiming.h"

#include <benchmark/benchmark.h>

namespace {

using namespace quorvel;

// The first draw of the process, with the process-wide cache still empty;
// registered first, so it runs first, once.
void BM_FirstDrawOfProcess(benchmark::State& state) {
    ClockRandomSource source;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawAtLevel(Level::Hard, source));
    }
}
BENCHMARK(BM_FirstDrawOfProcess)->Iterations(1)->Unit(benchmark::kMicrosecond);

void BM_ColdDrawWorst(benchmark::State& state) {
    bench::ColdDrawWorst<DifficultyCache>(
        state, [](Level level, RandomSource& random, DifficultyCache& cache) {
            return DrawAtLevel(level, random, cache);
        });
}
BENCHMARK(BM_ColdDrawWorst)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RateOneDeal(benchmark::State& state) {
    bench::RateOneDeal(state, difficulty::Values{1, 5, 7, 10}, difficulty::FittedWeights(),
                       difficulty::Rate);
}
BENCHMARK(BM_RateOneDeal)->Unit(benchmark::kMicrosecond);

void BM_WarmDraw(benchmark::State& state) {
    bench::WarmDraw(state,
                    [](Level level, RandomSource& random) { return DrawAtLevel(level, random); });
}
BENCHMARK(BM_WarmDraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

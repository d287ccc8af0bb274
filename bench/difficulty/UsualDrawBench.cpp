// The draw of a deal of a level under the usual rules (wanted: under 16 ms
// in the worst case): cold, from a fresh cache, over many seeds, where each
// new deal drawn is rated on the way; and warm.
#include "UsualDifficulty.h"

#include "SeededSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

using namespace quorvel;

constexpr unsigned Seeds = 2000;

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The thread's own processor time: on a busy machine the wall clock also
// counts the time other processes had.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Each seed's draw from a fresh cache; the counters give the worst (by the
// wall clock and by the thread's time) and the most deals drawn for one deal
// of the level.
void BM_UsualColdDrawWorst(benchmark::State& state) {
    const auto level = static_cast<Level>(state.range(0));
    double worst = 0;
    double worstThread = 0;
    std::size_t mostDraws = 0;
    for (auto _ : state) {
        for (unsigned seed = 1; seed <= Seeds; ++seed) {
            test::SeededSource source(seed);
            UsualDifficultyCache cache;
            const double threadStart = ThreadMilliseconds();
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(DrawAtUsualLevel(level, source, cache));
            worst = std::max(worst, Milliseconds(std::chrono::steady_clock::now() - start));
            worstThread = std::max(worstThread, ThreadMilliseconds() - threadStart);
            // The same sequence again, counting its deals.
            test::SeededSource again(seed);
            UsualDifficultyCache counting;
            std::size_t draws = 0;
            CardValues cards;
            for (;;) {
                ++draws;
                DrawCards(cards, again);
                const auto difficulty = counting.Of(cards);
                if (difficulty && difficulty->level == level) {
                    break;
                }
            }
            mostDraws = std::max(mostDraws, draws);
        }
    }
    state.counters["worst_ms"] = worst;
    state.counters["worst_thread_ms"] = worstThread;
    state.counters["most_deals_drawn"] = static_cast<double>(mostDraws);
}
BENCHMARK(BM_UsualColdDrawWorst)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

// The rating of one deal from scratch: what a cold draw pays per new deal.
void BM_UsualRateOneDeal(benchmark::State& state) {
    const difficulty::UsualValues values{1, 5, 7, 13};
    const auto weights = difficulty::FittedUsualWeights();
    for (auto _ : state) {
        benchmark::DoNotOptimize(difficulty::RateUsual(values, weights));
    }
}
BENCHMARK(BM_UsualRateOneDeal)->Unit(benchmark::kMicrosecond);

void BM_UsualWarmDraw(benchmark::State& state) {
    const auto level = static_cast<Level>(state.range(0));
    test::SeededSource source(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawAtUsualLevel(level, source));
    }
}
BENCHMARK(BM_UsualWarmDraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

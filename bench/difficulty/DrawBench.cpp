// The draw of a deal of a level, as F2 will ask for it: warm (every deal's
// difficulty known), and cold, from a fresh cache, where each new deal drawn
// is rated on the way. The cold worst over many seeds is the draw a player
// could wait for; the first draw of the process is timed on its own.
#include "Difficulty.h"

#include "SeededSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

using namespace quorvel;

using test::SeededSource;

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

// The first draw of the process, with the process-wide cache still empty;
// registered first, so it runs first, once.
void BM_FirstDrawOfProcess(benchmark::State& state) {
    ClockRandomSource source;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawAtLevel(Level::Hard, source));
    }
}
BENCHMARK(BM_FirstDrawOfProcess)->Iterations(1)->Unit(benchmark::kMicrosecond);

// Each seed's draw from a fresh cache; the counters give the worst (by the
// wall clock and by the thread's time) and the most deals drawn for one deal
// of the level.
void BM_ColdDrawWorst(benchmark::State& state) {
    const auto level = static_cast<Level>(state.range(0));
    double worst = 0;
    double worstThread = 0;
    std::size_t mostDraws = 0;
    for (auto _ : state) {
        for (unsigned seed = 1; seed <= Seeds; ++seed) {
            SeededSource source(seed);
            DifficultyCache cache;
            const double threadStart = ThreadMilliseconds();
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(DrawAtLevel(level, source, cache));
            worst = std::max(worst, Milliseconds(std::chrono::steady_clock::now() - start));
            worstThread = std::max(worstThread, ThreadMilliseconds() - threadStart);
            // The same sequence again, counting its deals.
            SeededSource again(seed);
            DifficultyCache counting;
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
BENCHMARK(BM_ColdDrawWorst)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

// The rating of one deal from scratch: what a cold draw pays per new deal.
void BM_RateOneDeal(benchmark::State& state) {
    const difficulty::Values values{1, 5, 7, 10};
    const auto weights = difficulty::FittedWeights();
    for (auto _ : state) {
        benchmark::DoNotOptimize(difficulty::Rate(values, weights));
    }
}
BENCHMARK(BM_RateOneDeal)->Unit(benchmark::kMicrosecond);

// Warm: the process-wide cache after many draws.
void BM_WarmDraw(benchmark::State& state) {
    const auto level = static_cast<Level>(state.range(0));
    SeededSource source(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawAtLevel(level, source));
    }
}
BENCHMARK(BM_WarmDraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

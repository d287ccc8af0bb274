// The timings of the draw of a deal of a level that the game's own rules and
// the usual ones share. Each takes the draw as a function of the level, the
// random source and, for the cold draw, the cache (Cache, which starts
// empty).
#pragma once

#include "Cards.h"
#include "Deal.h"
#include "Level.h"

#include "SeededSource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>

namespace quorvel::bench {

inline double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The thread's own processor time: on a busy machine the wall clock also
// counts the time other processes had.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr unsigned Seeds = 2000;

// Each seed's draw of the level state.range(0) from a fresh cache; the
// counters give the worst (by the wall clock and by the thread's time) and
// the most deals drawn for one deal of the level.
template <typename Cache, typename Draw> void ColdDrawWorst(benchmark::State& state, Draw draw) {
    const auto level = static_cast<Level>(state.range(0));
    double worst = 0;
    double worstThread = 0;
    std::size_t mostDraws = 0;
    for (auto _ : state) {
        for (unsigned seed = 1; seed <= Seeds; ++seed) {
            test::SeededSource source(seed);
            Cache cache;
            const double threadStart = ThreadMilliseconds();
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(draw(level, source, cache));
            worst = std::max(worst, Milliseconds(std::chrono::steady_clock::now() - start));
            worstThread = std::max(worstThread, ThreadMilliseconds() - threadStart);
            // The same sequence again, counting its deals.
            test::SeededSource again(seed);
            Cache counting;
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

// The rating of one deal from scratch: what a cold draw pays per new deal.
template <typename Values, typename Weights, typename Rate>
void RateOneDeal(benchmark::State& state, const Values& values, const Weights& weights, Rate rate) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(rate(values, weights));
    }
}

// Warm: the process-wide cache after many draws of the level state.range(0).
template <typename Draw> void WarmDraw(benchmark::State& state, Draw draw) {
    const auto level = static_cast<Level>(state.range(0));
    test::SeededSource source(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(draw(level, source));
    }
}

} // namespace quorvel::bench

// The day's five deals for a date, as the game deals them when the player
// asks for the day: the first time in the process, with no deal's
// difficulty known yet, and for each of 1000 dates with a cache of its own
// (cold, the worst a player waits) and with the process-wide one (warm).
//   build/release/bench/daily/bench_daily
#include "DailyDeals.h"
#include "Difficulty.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace quorvel;

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

template <typename Deal> double Time(Deal deal) {
    const auto start = std::chrono::steady_clock::now();
    deal();
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

void Report(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
    };
    std::printf("%-34s median %7.3f ms   99%% %7.3f ms   max %7.3f ms   (%zu dates)\n", what,
                at(0.5), at(0.99), times.back(), times.size());
}

} // namespace

int main() {
    const LocalDate first{2026, 1, 1};
    unsigned sink = 0;
    const double firstOfProcess =
        Time([&] { sink += DailyDeals(first, RuleSet::Game)[0].cards[0]; });
    std::printf("%-34s %7.3f ms\n", "first of the process (cold)", firstOfProcess);

    constexpr int Dates = 1000;
    std::vector<double> cold;
    std::vector<double> warm;
    for (int d = 0; d < Dates; ++d) {
        const LocalDate date = AddDays(first, d);
        cold.push_back(Time([&] {
            DifficultyCache cache;
            const LevelDraw draw = [&cache](Level level, RandomSource& random) {
                return DrawAtLevel(level, random, cache);
            };
            sink += DailyDeals(date, RuleSet::Game, draw)[4].cards[0];
        }));
        warm.push_back(Time([&] { sink += DailyDeals(date, RuleSet::Game)[4].cards[0]; }));
    }
    Report("a date, cache of its own (cold)", cold);
    Report("a date, process cache (warm)", warm);
    std::printf("(target: under 16 ms; checksum %u)\n", sink);
    return 0;
}

// The store on a record of 100,000 made-up deals over three years: the
// write when a deal ends (median and 99th percentile of 2000 more deals),
// and what the record window does for "all time": read every deal from a
// newly opened store, then work out the best times, the learning curve, the
// days played and the daily results.
//   build/release/bench/store/bench_store [FOLDER]
// The database goes into a new folder under FOLDER (default /var/tmp, on
// disk where /tmp may be in memory) and is removed at the end.
#include "MadeUpRecord.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace quorvel;
using namespace quorvel::bench;
using Clock = std::chrono::steady_clock;

constexpr int MoreDeals = 2000;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The thread's own processor time: on a busy machine the wall clock also
// counts the time other processes had.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> times, double share) {
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::string folder =
        (argc > 1 ? std::string(argv[1]) : std::string("/var/tmp")) + "/quorvel-bench-store-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string path = folder + "/record.sqlite";
    SplitMix64 random(MadeUpSeed);
    {
        Store store(path);
        const auto start = Clock::now();
        if (!FillMadeUp(store, random)) {
            return 1;
        }
        std::printf("filled %d deals in %.1f s\n", MadeUpDeals,
                    Milliseconds(Clock::now() - start) / 1000);
    }
    {
        Store store(path);
        store.Open();
        std::vector<double> writes;
        for (int i = 0; i < MoreDeals; ++i) {
            KeptDeal deal = MadeUp(MadeUpDeals - 1, random);
            const auto start = Clock::now();
            const bool kept = store.Keep(deal);
            writes.push_back(Milliseconds(Clock::now() - start));
            if (!kept) {
                std::fprintf(stderr, "a further deal was not kept\n");
                return 1;
            }
        }
        std::printf("ending a deal (the write), %d writes:  median %.3f ms   99%% %.3f ms   "
                    "max %.3f ms   (targets 5 ms, 20 ms)\n",
                    MoreDeals, Percentile(writes, 0.5), Percentile(writes, 0.99),
                    Percentile(writes, 1.0));
    }
    for (int run = 0; run < 5; ++run) {
        const double cpuStart = CpuMilliseconds();
        const auto start = Clock::now();
        Store store(path);
        store.Open();
        const auto opened = Clock::now();
        const std::vector<KeptDeal> deals = store.ReadAll();
        const auto read = Clock::now();
        const LocalDateOf local = MachineLocalDate();
        const LocalDate today = local(MadeUpStart + MadeUpSpan);
        const BestTimes best = BestTimesOf(deals, RuleSet::Game);
        const auto bests = Clock::now();
        const LearningCurve curve = LearningCurveOf(deals, RuleSet::Game, local);
        const auto curved = Clock::now();
        const DaysPlayed days = DaysPlayedOf(deals, local, today);
        const auto counted = Clock::now();
        const auto daily = DailyResultsOf(deals, RuleSet::Game);
        const int dailyStreak = DailyStreak(deals, RuleSet::Game, today);
        const auto end = Clock::now();
        const double cpu = CpuMilliseconds() - cpuStart;
        std::printf("all time, run %d: open %.1f ms, read %zu deals %.1f ms, bests %.1f ms, curve "
                    "%.1f ms (%zu points), days %.1f ms (%d days), daily %.1f ms (%zu days, "
                    "streak %d); total %.1f ms, processor %.1f ms (target well under 150 ms)\n",
                    run + 1, Milliseconds(opened - start), deals.size(),
                    Milliseconds(read - opened), Milliseconds(bests - read),
                    Milliseconds(curved - bests), curve.points.size(),
                    Milliseconds(counted - curved), days.days, Milliseconds(end - counted),
                    daily.size(), dailyStreak, Milliseconds(end - start), cpu);
        (void)best;
    }
    QDir(QString::fromStdString(folder)).removeRecursively();
    return 0;
}

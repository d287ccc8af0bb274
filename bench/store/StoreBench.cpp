// The store on a record of 100,000 made-up deals over three years: the
// write when a deal ends (median and 99th percentile of 2000 more deals),
// and what the record window does for "all time": read every deal from a
// newly opened store, then work out the best times, the learning curve, the
// days played and the daily results.
//   build/release/bench/store/bench_store [FOLDER]
// The database goes into a new folder under FOLDER (default /var/tmp, on
// disk where /tmp may be in memory) and is removed at the end.
#include "DailyDeals.h"
#include "KeptRecord.h"
#include "Store.h"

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
using Clock = std::chrono::steady_clock;

constexpr int Deals = 100000;
constexpr int MoreDeals = 2000;
constexpr std::int64_t Start = 1704067200; // 2024-01-01 00:00 UTC
constexpr std::int64_t Span = 3 * 365 * 86400LL;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// A made-up deal: the player's sessions spread over three years, levels and
// endings mixed, a run of the day's deals now and then.
KeptDeal MadeUp(int i, SplitMix64& random) {
    KeptDeal deal;
    deal.dealtAt = Start + Span * i / Deals;
    deal.rules = DrawBelow(random, 10) == 0 ? RuleSet::Usual : RuleSet::Game;
    deal.kind = static_cast<DealKind>(DrawBelow(random, 3));
    for (auto& card : deal.cards) {
        card = static_cast<std::int32_t>(DrawBelow(random, 13) + 1);
    }
    if (DrawBelow(random, 20) != 0) {
        deal.level = static_cast<Level>(DrawBelow(random, 3));
    }
    deal.end = DrawBelow(random, 5) == 0 ? DealEnd::DealtAgain : DealEnd::Solved;
    deal.seconds = static_cast<std::int32_t>(5 + DrawBelow(random, 300));
    deal.wrongAnswers = static_cast<int>(DrawBelow(random, 3));
    deal.hints = static_cast<int>(DrawBelow(random, 2));
    if (i % 50 < 5) {
        deal.kind = DealKind::Daily;
        deal.daily = DailyPlace{DateOfDay(deal.dealtAt / 86400), i % 50};
    }
    return deal;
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
    SplitMix64 random(20261214);
    {
        Store store(path);
        const auto start = Clock::now();
        for (int i = 0; i < Deals; ++i) {
            if (!store.Keep(MadeUp(i, random))) {
                std::fprintf(stderr, "deal %d not kept\n", i);
                return 1;
            }
        }
        std::printf("filled %d deals in %.1f s\n", Deals,
                    Milliseconds(Clock::now() - start) / 1000);
    }
    {
        Store store(path);
        store.Open();
        std::vector<double> writes;
        for (int i = 0; i < MoreDeals; ++i) {
            KeptDeal deal = MadeUp(Deals - 1, random);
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
        const LocalDate today = local(Start + Span);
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

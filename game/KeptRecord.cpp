/*
 * Computes the record's figures from the list of kept deals, holding no state between calls. Best
 * times and the learning curve take only deals that pass CountsForTimes; the daily results follow
 * the deals of each date through a small state machine, and both streaks share StreakEndingToday.
 * Days are handled as day numbers, so that neighbouring days differ by one across months and
 * years.
 */
#include "KeptRecord.h"

#include <algorithm>
#include <map>
#include <set>

namespace quorvel {

namespace {

std::size_t LevelIndex(Level level) {
    return static_cast<std::size_t>(level);
}

bool IsOver(const KeptDeal& deal) {
    return deal.end == DealEnd::Solved || deal.end == DealEnd::DealtAgain;
}

// Faster first; of equal times the one dealt first.
bool Before(const BestSolve& a, const BestSolve& b) {
    return a.seconds != b.seconds ? a.seconds < b.seconds : a.dealtAt < b.dealtAt;
}

// Reorders the caller's list and needs at least one element. After nth_element nothing before the
// middle is larger than it, so the largest of that part is the lower middle value: 40, 10, 30, 20
// gives 30 and 20, hence 25.
double Median(std::vector<std::int32_t>& seconds) {
    const std::size_t middle = seconds.size() / 2;
    std::nth_element(seconds.begin(), seconds.begin() + static_cast<std::ptrdiff_t>(middle),
                     seconds.end());
    const double upper = seconds[middle];
    if (seconds.size() % 2 == 1) {
        return upper;
    }
    const double lower =
        *std::max_element(seconds.begin(), seconds.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) / 2;
}

// The run of consecutive days in `days` that ends today, or yesterday when
// today is not among them.
int StreakEndingToday(const std::set<std::int64_t>& days, const LocalDate& today) {
    std::int64_t day = DayNumber(today);
    // With days 10, 11 and 12, today = 13 steps back once and gives 3; today = 14 steps back to
    // 13, finds nothing and gives 0.
    if (days.count(day) == 0) {
        --day;
    }
    int streak = 0;
    while (days.count(day) != 0) {
        ++streak;
        --day;
    }
    return streak;
}

} // namespace

// The other functions dereference level only after this returned true.
bool CountsForTimes(const KeptDeal& deal) {
    return deal.end == DealEnd::Solved && deal.level.has_value() && deal.kind != DealKind::Chosen;
}

BestTimes BestTimesOf(const std::vector<KeptDeal>& deals, RuleSet rules) {
    BestTimes best;
    for (const KeptDeal& deal : deals) {
        if (deal.rules != rules || !CountsForTimes(deal)) {
            continue;
        }
        auto& list = best[LevelIndex(*deal.level)];
        const BestSolve solve{deal.seconds, deal.cards, deal.dealtAt};
        // The lists stay sorted and short, so each solve costs at most ten steps.
        if (list.size() == BestCount && !Before(solve, list.back())) {
            continue;
        }
        // upper_bound puts a solve after those equal to it. The list may hold eleven entries until
        // the last is dropped below.
        list.insert(std::upper_bound(list.begin(), list.end(), solve, Before), solve);
        if (list.size() > BestCount) {
            list.pop_back();
        }
    }
    return best;
}

// The place is the number of earlier solves at most as slow: after 12, 15 and 20 seconds, a new 15
// gets place 2. The tenth such solve ends the search.
std::optional<int> BestPlace(const std::vector<KeptDeal>& earlier, const KeptDeal& solve) {
    if (!CountsForTimes(solve)) {
        return std::nullopt;
    }
    int faster = 0; // earlier solves as fast or faster
    for (const KeptDeal& deal : earlier) {
        if (deal.rules == solve.rules && CountsForTimes(deal) && deal.level == solve.level &&
            deal.seconds <= solve.seconds) {
            if (++faster >= BestCount) {
                return std::nullopt;
            }
        }
    }
    return faster;
}

bool IsNewBest(const std::vector<KeptDeal>& earlier, const KeptDeal& solve) {
    // An empty optional does not equal 0, so a solve that does not count is never a new best.
    return BestPlace(earlier, solve) == 0;
}

LearningCurve LearningCurveOf(const std::vector<KeptDeal>& deals, RuleSet rules,
                              const LocalDateOf& localDate) {
    // The solve times of each level by day, as day numbers.
    std::map<std::int64_t, std::array<std::vector<std::int32_t>, LevelCount>> byDay;
    for (const KeptDeal& deal : deals) {
        if (deal.rules == rules && CountsForTimes(deal)) {
            byDay[DayNumber(localDate(deal.dealtAt))][LevelIndex(*deal.level)].push_back(
                deal.seconds);
        }
    }
    LearningCurve curve;
    if (byDay.empty()) {
        return curve;
    }
    const std::int64_t firstMonday = DayNumber(MondayOf(DateOfDay(byDay.begin()->first)));
    const std::int64_t lastMonday = DayNumber(MondayOf(DateOfDay(byDay.rbegin()->first)));
    // Counts the calendar weeks touched, not the days passed: a Sunday and the Monday eight days
    // later already span three weeks.
    const bool weekly = (lastMonday - firstMonday) / 7 + 1 >= CurveWeeksAtLeast;
    curve.step = weekly ? CurveStep::Week : CurveStep::Day;

    auto periods = std::move(byDay);
    if (weekly) {
        decltype(periods) byWeek;
        for (auto& [day, times] : periods) {
            auto& week = byWeek[DayNumber(MondayOf(DateOfDay(day)))];
            for (std::size_t level = 0; level < times.size(); ++level) {
                // Merges the times themselves, since a week's median cannot be had from the
                // medians of its days.
                week[level].insert(week[level].end(), times[level].begin(), times[level].end());
            }
        }
        periods = std::move(byWeek);
    }
    for (auto& [day, times] : periods) {
        CurvePoint point;
        point.start = DateOfDay(day);
        point.week = IsoWeekOf(point.start);
        for (std::size_t level = 0; level < times.size(); ++level) {
            point.solves[level] = static_cast<int>(times[level].size());
            // A level without solves keeps an empty median and a count of 0, and Median is never
            // given an empty list.
            if (!times[level].empty()) {
                point.medianSeconds[level] = Median(times[level]);
            }
        }
        curve.points.push_back(point);
    }
    return curve;
}

DaysPlayed DaysPlayedOf(const std::vector<KeptDeal>& deals, const LocalDateOf& localDate,
                        const LocalDate& today) {
    std::set<std::int64_t> days;
    std::int64_t lastDealtAt = 0;
    std::int64_t lastDay = 0;
    for (const KeptDeal& deal : deals) {
        // Deals come in runs of the same day: ask the zone once per run of equal
        // times at most, and skip the set when the day repeats.
        if (days.empty() || deal.dealtAt != lastDealtAt) {
            lastDealtAt = deal.dealtAt;
            const std::int64_t day = DayNumber(localDate(deal.dealtAt));
            if (!days.empty() && day == lastDay) {
                continue;
            }
            lastDay = day;
            days.insert(day);
        }
    }
    return DaysPlayed{static_cast<int>(days.size()), StreakEndingToday(days, today)};
}

// Each date has one open run, whose next is the index expected. A matching finished deal moves it
// on, anything else sets it to -1, and from there only deal 0 can start again.
std::vector<DailyResult> DailyResultsOf(const std::vector<KeptDeal>& deals, RuleSet rules) {
    struct Run {
        int next = 0; // the index of the deal the run waits for; -1 when broken
        DailyResult sum;
    };
    std::map<std::int32_t, Run> runs;         // by date number, while open
    std::map<std::int32_t, DailyResult> done; // the first complete run of each date
    for (const KeptDeal& deal : deals) {
        if (deal.kind != DealKind::Daily || deal.rules != rules || !deal.daily) {
            continue;
        }
        const std::int32_t date = DateNumber(deal.daily->date);
        // The first complete run stands; later deals of that date change nothing.
        if (done.count(date) != 0) {
            continue;
        }
        Run& run = runs[date];
        if (deal.daily->index == 0) {
            run = Run{};
            run.sum.date = deal.daily->date;
        } else if (deal.daily->index != run.next) {
            run.next = -1;
        }
        if (run.next < 0) {
            continue;
        }
        if (!IsOver(deal)) {
            run.next = -1;
            continue;
        }
        // Deals that were dealt again add their time too, though not to solved.
        run.sum.totalSeconds += deal.seconds;
        run.sum.solved += deal.end == DealEnd::Solved ? 1 : 0;
        if (++run.next == DailyDealCount) {
            done[date] = run.sum;
            // Ends the life of the reference run, so nothing may use it after this.
            runs.erase(date);
        }
    }
    std::vector<DailyResult> results;
    results.reserve(done.size());
    // The map is ordered by date number, which gives the results in date order.
    for (const auto& entry : done) {
        results.push_back(entry.second);
    }
    return results;
}

std::optional<DailyResult> DailyResultOf(const std::vector<KeptDeal>& deals, RuleSet rules,
                                         const LocalDate& date) {
    for (const DailyResult& result : DailyResultsOf(deals, rules)) {
        if (result.date == date) {
            return result;
        }
    }
    return std::nullopt;
}

int DailyStreak(const std::vector<KeptDeal>& deals, RuleSet rules, const LocalDate& today) {
    std::set<std::int64_t> days;
    for (const DailyResult& result : DailyResultsOf(deals, rules)) {
        // Date numbers would not do here: 20240131 and 20240201 are neighbouring days but not
        // consecutive numbers.
        days.insert(DayNumber(result.date));
    }
    return StreakEndingToday(days, today);
}

} // namespace quorvel

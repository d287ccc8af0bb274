// What the record window shows from the kept deals: best times by level,
// the learning curve, days played and the streak, the daily results. The
// fixtures are small lists of deals with the times written out.
#include "KeptRecord.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quorvel;

namespace {

constexpr std::int64_t Day = 86400;
// 2026-12-14, a Monday, at 00:00 UTC.
constexpr std::int64_t Monday14th = 20801 * Day;

LocalDate Date(const char* text) {
    return *ParseDate(text);
}

KeptDeal Solve(Level level, std::int32_t seconds, std::int64_t dealtAt) {
    KeptDeal deal;
    deal.dealtAt = dealtAt;
    deal.level = level;
    deal.end = DealEnd::Solved;
    deal.seconds = seconds;
    deal.cards = {1, 2, 3, seconds % 13 + 1};
    return deal;
}

std::vector<std::int32_t> Seconds(const std::vector<BestSolve>& list) {
    std::vector<std::int32_t> seconds;
    for (const BestSolve& solve : list) {
        seconds.push_back(solve.seconds);
    }
    return seconds;
}

// Twelve easy solves, of which the ten fastest stay, two of them tied; and
// deals that must not count: unsolved, chosen, without a level, the usual
// rules, another level.
TEST(KeptRecord, BestTimesByLevel) {
    std::vector<KeptDeal> deals;
    const std::int32_t easy[] = {30, 12, 50, 9, 12, 70, 41, 33, 8, 60, 25, 19};
    for (std::size_t i = 0; i < std::size(easy); ++i) {
        deals.push_back(Solve(Level::Easy, easy[i], Monday14th + static_cast<std::int64_t>(i)));
    }
    KeptDeal passed = Solve(Level::Easy, 1, Monday14th);
    passed.end = DealEnd::DealtAgain;
    KeptDeal left = Solve(Level::Easy, 1, Monday14th);
    left.end = DealEnd::OnTable;
    KeptDeal chosen = Solve(Level::Easy, 2, Monday14th);
    chosen.kind = DealKind::Chosen;
    KeptDeal none = Solve(Level::Easy, 3, Monday14th);
    none.level.reset();
    KeptDeal usual = Solve(Level::Easy, 4, Monday14th);
    usual.rules = RuleSet::Usual;
    KeptDeal daily = Solve(Level::Hard, 90, Monday14th);
    daily.kind = DealKind::Daily;
    deals.insert(deals.end(), {passed, left, chosen, none, usual, daily});

    const BestTimes best = BestTimesOf(deals, RuleSet::Game);
    EXPECT_EQ(Seconds(best[0]), (std::vector<std::int32_t>{8, 9, 12, 12, 19, 25, 30, 33, 41, 50}));
    EXPECT_EQ(best[0][2].dealtAt, Monday14th + 1); // of the tied 12s, the one dealt first
    EXPECT_EQ(best[0][3].dealtAt, Monday14th + 4);
    EXPECT_EQ(best[0][0].cards, (std::array<std::int32_t, CardCount>{1, 2, 3, 9}));
    EXPECT_TRUE(best[1].empty());
    EXPECT_EQ(Seconds(best[2]), (std::vector<std::int32_t>{90}));
    EXPECT_EQ(Seconds(BestTimesOf(deals, RuleSet::Usual)[0]), (std::vector<std::int32_t>{4}));
}

TEST(KeptRecord, BestPlaceOfASolve) {
    std::vector<KeptDeal> earlier;
    for (std::int32_t seconds = 10; seconds <= 100; seconds += 10) {
        earlier.push_back(Solve(Level::Medium, seconds, Monday14th));
    }
    earlier.push_back(Solve(Level::Easy, 5, Monday14th));
    KeptDeal chosen = Solve(Level::Medium, 1, Monday14th);
    chosen.kind = DealKind::Chosen;
    KeptDeal usual = Solve(Level::Medium, 50, Monday14th);
    usual.rules = RuleSet::Usual;
    KeptDeal passed = Solve(Level::Medium, 1, Monday14th);
    passed.end = DealEnd::DealtAgain;

    struct Case {
        const char* name;
        KeptDeal solve;
        std::optional<int> place;
    };
    const Case cases[] = {
        {"faster than all", Solve(Level::Medium, 9, Monday14th), 0},
        {"tied with the best", Solve(Level::Medium, 10, Monday14th), 1},
        {"between", Solve(Level::Medium, 55, Monday14th), 5},
        {"tied with the tenth", Solve(Level::Medium, 100, Monday14th), std::nullopt},
        {"slower than ten", Solve(Level::Medium, 101, Monday14th), std::nullopt},
        {"first of its level", Solve(Level::Hard, 500, Monday14th), 0},
        {"chosen cards", chosen, std::nullopt},
        {"first under its rules", usual, 0},
        {"not solved", passed, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BestPlace(earlier, c.solve), c.place);
        EXPECT_EQ(IsNewBest(earlier, c.solve), c.place == 0);
    }
}

// Two weeks of solves: one point a day; a third week turns it into weeks.
// Medians of an odd and an even count, levels kept apart, and the day of a
// late solve taken in the zone given.
TEST(KeptRecord, CurveByDayThenWeek) {
    std::vector<KeptDeal> deals = {
        Solve(Level::Easy, 30, Monday14th + 10 * 3600),
        Solve(Level::Easy, 10, Monday14th + 11 * 3600),
        Solve(Level::Easy, 20, Monday14th + 12 * 3600),
        Solve(Level::Hard, 100, Monday14th + 12 * 3600),
        // 23:00 UTC on the 14th: the 15th in UTC+8.
        Solve(Level::Easy, 40, Monday14th + 23 * 3600),
        Solve(Level::Easy, 50, Monday14th + 7 * Day),
        Solve(Level::Easy, 61, Monday14th + 8 * Day),
    };
    const LearningCurve utc = LearningCurveOf(deals, RuleSet::Game, FixedOffset(0));
    ASSERT_EQ(utc.step, CurveStep::Day);
    ASSERT_EQ(utc.points.size(), 3u);
    EXPECT_EQ(utc.points[0].start, Date("2026-12-14"));
    EXPECT_EQ(utc.points[0].medianSeconds[0], 25.0); // 10 20 30 40
    EXPECT_EQ(utc.points[0].solves[0], 4);
    EXPECT_EQ(utc.points[0].medianSeconds[2], 100.0);
    EXPECT_FALSE(utc.points[0].medianSeconds[1]);
    EXPECT_EQ(utc.points[1].start, Date("2026-12-21"));
    EXPECT_FALSE(utc.points[1].medianSeconds[2]);

    const LearningCurve east = LearningCurveOf(deals, RuleSet::Game, FixedOffset(8 * 3600));
    ASSERT_EQ(east.points.size(), 4u);
    EXPECT_EQ(east.points[0].medianSeconds[0], 20.0); // 10 20 30
    EXPECT_EQ(east.points[1].start, Date("2026-12-15"));
    EXPECT_EQ(east.points[1].medianSeconds[0], 40.0);

    // Week three, across the turn of the year.
    deals.push_back(Solve(Level::Easy, 7, Monday14th + 18 * Day));
    const LearningCurve weekly = LearningCurveOf(deals, RuleSet::Game, FixedOffset(0));
    ASSERT_EQ(weekly.step, CurveStep::Week);
    ASSERT_EQ(weekly.points.size(), 3u);
    EXPECT_EQ(weekly.points[0].medianSeconds[0], 25.0);
    EXPECT_EQ(weekly.points[1].medianSeconds[0], 55.5); // 50 61
    EXPECT_EQ(weekly.points[2].start, Date("2026-12-28"));
    EXPECT_EQ(weekly.points[2].week, (IsoWeek{2026, 53}));
    EXPECT_EQ(weekly.points[2].medianSeconds[0], 7.0);

    EXPECT_TRUE(LearningCurveOf(deals, RuleSet::Usual, FixedOffset(0)).points.empty());
}

// Three weeks apart but only two solves: still weeks, an empty week between.
TEST(KeptRecord, CurveCountsWeeksSpanned) {
    const std::vector<KeptDeal> deals = {Solve(Level::Easy, 30, Monday14th),
                                         Solve(Level::Easy, 20, Monday14th + 14 * Day)};
    const LearningCurve curve = LearningCurveOf(deals, RuleSet::Game, FixedOffset(0));
    EXPECT_EQ(curve.step, CurveStep::Week);
    EXPECT_EQ(curve.points.size(), 2u);
}

TEST(KeptRecord, DaysPlayedAndStreak) {
    std::vector<KeptDeal> deals;
    // The 10th, then the 12th to the 14th, one deal left on the table on the 14th.
    for (int day : {10, 12, 12, 13, 14}) {
        deals.push_back(Solve(Level::Easy, 10, Monday14th + (day - 14) * Day + 3600));
    }
    deals.back().end = DealEnd::OnTable;
    struct Case {
        const char* today;
        std::int32_t offset;
        int streak;
    };
    // On the 15th nothing is dealt yet, and yesterday's streak lives on; at
    // two hours west of UTC, 01:00 UTC is the day before (the 12th's deals
    // fall on the 11th).
    const Case cases[] = {
        {"2026-12-14", 0, 3}, {"2026-12-15", 0, 3}, {"2026-12-16", 0, 0},
        {"2026-12-13", 0, 2}, {"2026-12-12", 0, 1}, {"2026-12-12", -2 * 3600, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        const DaysPlayed played = DaysPlayedOf(deals, FixedOffset(c.offset), Date(c.today));
        EXPECT_EQ(played.days, 4);
        EXPECT_EQ(played.streak, c.streak);
    }
    EXPECT_EQ(DaysPlayedOf({}, FixedOffset(0), Date("2026-12-14")).days, 0);
}

KeptDeal DailyDeal(const char* date, int index, DealEnd end, std::int32_t seconds) {
    KeptDeal deal = Solve(Level::Easy, seconds, Monday14th);
    deal.kind = DealKind::Daily;
    deal.daily = DailyPlace{Date(date), index};
    deal.end = end;
    return deal;
}

std::vector<KeptDeal> DailyRun(const char* date, std::vector<DealEnd> ends, std::int32_t seconds) {
    std::vector<KeptDeal> run;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        run.push_back(DailyDeal(date, static_cast<int>(i), ends[i], seconds));
    }
    return run;
}

std::vector<KeptDeal> Join(std::initializer_list<std::vector<KeptDeal>> parts) {
    std::vector<KeptDeal> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(KeptRecord, DailyResultIsFirstRun) {
    const DealEnd S = DealEnd::Solved;
    const DealEnd P = DealEnd::DealtAgain;
    const DealEnd T = DealEnd::OnTable;
    const char* day = "2026-12-14";
    KeptDeal other = Solve(Level::Hard, 99, Monday14th);
    KeptDeal usual = DailyDeal(day, 0, S, 1);
    usual.rules = RuleSet::Usual;
    auto skipping = DailyRun(day, {S, S, S, S, S}, 5);
    skipping.erase(skipping.begin() + 2);

    struct Case {
        const char* name;
        std::vector<KeptDeal> deals;
        std::optional<std::pair<std::int32_t, int>> result; // seconds, solved
    };
    const Case cases[] = {
        {"all solved", DailyRun(day, {S, S, S, S, S}, 10), {{50, 5}}},
        {"two passed", DailyRun(day, {S, P, S, P, S}, 10), {{50, 3}}},
        {"played again later",
         Join({DailyRun(day, {S, S, S, S, S}, 10), DailyRun(day, {S, S, S, S, S}, 1)}),
         {{50, 5}}},
        {"left on the table, then again",
         Join({DailyRun(day, {S, S, T}, 10), DailyRun(day, {S, S, S, S, P}, 2)}),
         {{10, 4}}},
        {"restarted midway",
         Join({DailyRun(day, {S, S}, 10), DailyRun(day, {S, S, S, S, S}, 3)}),
         {{15, 5}}},
        {"other deals between",
         Join({DailyRun(day, {S, S}, 10), {other}, DailyRun(day, {S, S, S, S, S}, 3)}),
         {{15, 5}}},
        {"four only", DailyRun(day, {S, S, S, S}, 10), std::nullopt},
        {"a deal skipped", skipping, std::nullopt},
        {"last left on the table", DailyRun(day, {S, S, S, S, T}, 10), std::nullopt},
        {"another date", DailyRun("2026-12-13", {S, S, S, S, S}, 10), std::nullopt},
        {"usual rules", {usual}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = DailyResultOf(c.deals, RuleSet::Game, Date(day));
        ASSERT_EQ(result.has_value(), c.result.has_value());
        if (result) {
            EXPECT_EQ(result->totalSeconds, c.result->first);
            EXPECT_EQ(result->solved, c.result->second);
        }
    }
}

TEST(KeptRecord, DailyStreak) {
    const DealEnd S = DealEnd::Solved;
    // The 11th, the 12th and the 13th complete; the 14th not; runs in any
    // order of dates.
    const auto deals = Join(
        {DailyRun("2026-12-13", {S, S, S, S, S}, 1), DailyRun("2026-12-11", {S, S, S, S, S}, 1),
         DailyRun("2026-12-12", {S, S, S, S, S}, 1), DailyRun("2026-12-14", {S}, 1)});
    const auto results = DailyResultsOf(deals, RuleSet::Game);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results.front().date, Date("2026-12-11"));
    EXPECT_EQ(DailyStreak(deals, RuleSet::Game, Date("2026-12-14")), 3);
    EXPECT_EQ(DailyStreak(deals, RuleSet::Game, Date("2026-12-15")), 0);
    EXPECT_EQ(DailyStreak(deals, RuleSet::Game, Date("2026-12-12")), 2);
    EXPECT_EQ(DailyStreak(deals, RuleSet::Usual, Date("2026-12-14")), 0);
}

} // namespace

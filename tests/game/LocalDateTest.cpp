// Dates and ISO weeks of the kept record: day numbers, the ISO week at the
// turn of the year, the dates the daily deals take, and the local day of a
// moment in a fixed zone.
#include "LocalDate.h"

#include <gtest/gtest.h>

using namespace quorvel;

namespace {

struct KnownDay {
    const char* text;
    std::int64_t dayNumber;
    IsoWeek week;
    const char* monday;
};

// Day numbers and weeks as Python's datetime.date.isocalendar gives them.
TEST(LocalDate, KnownDaysAndWeeks) {
    const KnownDay days[] = {
        {"1970-01-01", 0, {1970, 1}, "1969-12-29"},
        {"1969-12-31", -1, {1970, 1}, "1969-12-29"},
        {"2000-03-01", 11017, {2000, 9}, "2000-02-28"},
        {"2024-02-29", 19782, {2024, 9}, "2024-02-26"},
        {"2026-12-14", 20801, {2026, 51}, "2026-12-14"},
        {"2027-01-01", 20819, {2026, 53}, "2026-12-28"},
        {"2021-01-03", 18630, {2020, 53}, "2020-12-28"},
        {"2024-12-30", 20087, {2025, 1}, "2024-12-30"},
        {"2008-12-29", 14242, {2009, 1}, "2008-12-29"},
        {"1600-03-01", -135080, {1600, 9}, "1600-02-28"},
        {"2400-02-29", 157113, {2400, 9}, "2400-02-28"},
    };
    for (const KnownDay& known : days) {
        SCOPED_TRACE(known.text);
        const auto date = ParseDate(known.text);
        ASSERT_TRUE(date);
        EXPECT_EQ(DayNumber(*date), known.dayNumber);
        EXPECT_EQ(DateOfDay(known.dayNumber), *date);
        EXPECT_EQ(DateText(*date), known.text);
        const IsoWeek week = IsoWeekOf(*date);
        EXPECT_EQ(week.year, known.week.year);
        EXPECT_EQ(week.week, known.week.week);
        EXPECT_EQ(DateText(MondayOf(*date)), known.monday);
        EXPECT_EQ(FromDateNumber(DateNumber(*date)), *date);
    }
}

// Every day of four centuries follows the one before it.
TEST(LocalDate, DaysFollowOneAnother) {
    LocalDate before = DateOfDay(-73000);
    for (std::int64_t day = -72999; day < 73000; ++day) {
        const LocalDate date = DateOfDay(day);
        ASSERT_EQ(DayNumber(date), day);
        const bool nextDay =
            date.year == before.year && date.month == before.month && date.day == before.day + 1;
        const bool nextMonth =
            date.year == before.year && date.month == before.month + 1 && date.day == 1;
        const bool nextYear = date.year == before.year + 1 && date.month == 1 && date.day == 1 &&
                              before.month == 12 && before.day == 31;
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << DateText(date);
        before = date;
    }
}

TEST(LocalDate, RefusesWhatIsNoDate) {
    for (const char* text :
         {"2026-02-29", "2100-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-12-00",
          "2026-2-01", "20261214", "2026-12-1a", " 2026-12-14", "2026/12/14", "", "2026-12-140"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseDate(text));
    }
    EXPECT_FALSE(FromDateNumber(20260229));
    EXPECT_FALSE(FromDateNumber(-20260101));
}

// 2026-12-14 23:30 UTC is the 15th east of UTC and still the 14th west of it.
TEST(LocalDate, FixedOffsetMovesTheDay) {
    const std::int64_t lateOn14th = 20801 * 86400LL + 23 * 3600 + 30 * 60;
    EXPECT_EQ(DateText(FixedOffset(0)(lateOn14th)), "2026-12-14");
    EXPECT_EQ(DateText(FixedOffset(8 * 3600)(lateOn14th)), "2026-12-15");
    EXPECT_EQ(DateText(FixedOffset(-5 * 3600)(20801 * 86400LL + 3600)), "2026-12-13");
    EXPECT_EQ(DateText(FixedOffset(0)(-1)), "1969-12-31");
}

} // namespace

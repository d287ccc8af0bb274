/*
 * Does calendar arithmetic on day numbers, where day 0 is 1970-01-01 and earlier days are
 * negative. DayNumber and DateOfDay are inverses for real dates, and week and day shifts go
 * through them. FixedOffset and MachineLocalDate supply the functions that turn UTC seconds into a
 * local date.
 */
#include "LocalDate.h"

#include <cstdio>
#include <ctime>
#include <tuple>

namespace quorvel {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// Rounds down where the / operator rounds toward zero: -1 by 7 gives -1, not 0. Without it, times
// and days before 1970 would fall into the wrong day, week or era.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : Days[month - 1];
}

bool IsRealDate(int year, int month, int day) {
    // The month is tested first because DaysInMonth uses it as an array index.
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// Monday 1, Sunday 7; 1970-01-01 was a Thursday.
int IsoWeekday(std::int64_t dayNumber) {
    // Day 0 gives 3 and so weekday 4; day -4 gives -1 + 7 = 6 and so 7, a Sunday.
    const std::int64_t sinceMonday = dayNumber + 3 - FloorDiv(dayNumber + 3, 7) * 7;
    return static_cast<int>(sinceMonday) + 1;
}

} // namespace

bool operator==(const LocalDate& a, const LocalDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}
bool operator!=(const LocalDate& a, const LocalDate& b) {
    return !(a == b);
}
bool operator<(const LocalDate& a, const LocalDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// Days from and to the civil calendar in 400-year eras of 146097 days,
// with years that start on 1 March so that the leap day comes last.
std::int64_t DayNumber(const LocalDate& date) {
    // January and February count to the year before. For 1970-01-01 the year is 1969, era 4, year
    // 369 of the era and day 306 of the year; that makes 584388 + 135080 - 719468 = 0.
    const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t month = date.month > 2 ? date.month - 3 : date.month + 9;
    // Gives the days before the month in a year from March: 0, 31, 61, 92 and so on.
    const std::int64_t dayOfYear = (153 * month + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

LocalDate DateOfDay(std::int64_t dayNumber) {
    const std::int64_t z = dayNumber + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last day of an era, 146096, becomes
    // 145999 and stays in year 399 instead of reaching 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    LocalDate date;
    date.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    date.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

LocalDate AddDays(const LocalDate& date, std::int64_t days) {
    return DateOfDay(DayNumber(date) + days);
}

std::optional<LocalDate> ParseDate(std::string_view text) {
    // The exact length check keeps every index below within the text; signs, spaces and one-digit
    // months are refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    int fields[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int f = 0; f < 3; ++f) {
        for (std::size_t i = starts[f]; i < starts[f] + lengths[f]; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            fields[f] = fields[f] * 10 + (text[i] - '0');
        }
    }
    if (!IsRealDate(fields[0], fields[1], fields[2])) {
        return std::nullopt;
    }
    return LocalDate{fields[0], fields[1], fields[2]};
}

std::string DateText(const LocalDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// 2024-03-05 becomes 20240305; for years from 0 on, the numbers sort as the dates do.
std::int32_t DateNumber(const LocalDate& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

std::optional<LocalDate> FromDateNumber(std::int32_t number) {
    const LocalDate date{number / 10000, number / 100 % 100, number % 100};
    if (number < 0 || !IsRealDate(date.year, date.month, date.day)) {
        return std::nullopt;
    }
    return date;
}

bool operator==(const IsoWeek& a, const IsoWeek& b) {
    return a.year == b.year && a.week == b.week;
}

IsoWeek IsoWeekOf(const LocalDate& date) {
    const std::int64_t day = DayNumber(date);
    // The Thursday of a week decides which year it belongs to. 2021-01-01 is a Friday, its
    // Thursday is 2020-12-31, and 365 / 7 + 1 makes it week 53 of 2020.
    const std::int64_t thursday = day - IsoWeekday(day) + 4;
    const int year = DateOfDay(thursday).year;
    const std::int64_t firstOfYear = DayNumber(LocalDate{year, 1, 1});
    return IsoWeek{year, static_cast<int>((thursday - firstOfYear) / 7 + 1)};
}

LocalDate MondayOf(const LocalDate& date) {
    const std::int64_t day = DayNumber(date);
    return DateOfDay(day - IsoWeekday(day) + 1);
}

LocalDateOf FixedOffset(std::int32_t secondsEastOfUtc) {
    // The offset is captured by value, so the function can outlive this call. At offset -3600,
    // second 0 falls on 1969-12-31.
    return [secondsEastOfUtc](std::int64_t utcSeconds) {
        return DateOfDay(FloorDiv(utcSeconds + secondsEastOfUtc, SecondsPerDay));
    };
}

LocalDateOf MachineLocalDate() {
    return [](std::int64_t utcSeconds) {
        const std::time_t time = static_cast<std::time_t>(utcSeconds);
        std::tm local{};
        // If the system cannot convert the time, the UTC day is used.
        if (localtime_r(&time, &local) == nullptr) {
            return DateOfDay(FloorDiv(utcSeconds, SecondsPerDay));
        }
        return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    };
}

} // namespace quorvel

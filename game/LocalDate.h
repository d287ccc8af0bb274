// Calendar dates as the player's clock shows them, and ISO weeks: the days
// and weeks of the kept record and the date of the daily deals.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A date of the proleptic Gregorian calendar; month 1 to 12, day 1 to 31.
struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};

bool operator==(const LocalDate& a, const LocalDate& b);
bool operator!=(const LocalDate& a, const LocalDate& b);
bool operator<(const LocalDate& a, const LocalDate& b);

// Days since 1970-01-01 (negative before), and back.
std::int64_t DayNumber(const LocalDate& date);
LocalDate DateOfDay(std::int64_t dayNumber);

// The date a number of days later (earlier for a negative count).
LocalDate AddDays(const LocalDate& date, std::int64_t days);

// "2026-12-14": four digits, two, two, a real date (2026-02-29 is none);
// nullopt for anything else.
std::optional<LocalDate> ParseDate(std::string_view text);
std::string DateText(const LocalDate& date);

// 20261214, and back; FromDateNumber gives nullopt for no real date.
std::int32_t DateNumber(const LocalDate& date);
std::optional<LocalDate> FromDateNumber(std::int32_t number);

// The ISO week: weeks start on Monday, and week 1 is the one that holds the
// year's first Thursday, so 2027-01-01 (a Friday) is in week 53 of 2026.
struct IsoWeek {
    int year = 0;
    int week = 0;
};
bool operator==(const IsoWeek& a, const IsoWeek& b);
IsoWeek IsoWeekOf(const LocalDate& date);
LocalDate MondayOf(const LocalDate& date);

// The local date of a moment given as UTC seconds since 1970. The record
// takes it as a parameter, so that tests fix the time zone.
using LocalDateOf = std::function<LocalDate(std::int64_t utcSeconds)>;

// A zone a fixed number of seconds east of UTC (UTC+8 is 28800).
LocalDateOf FixedOffset(std::int32_t secondsEastOfUtc);

// The machine's time zone, as localtime_r sees it (TZ, /etc/localtime).
LocalDateOf MachineLocalDate();

} // namespace quorvel

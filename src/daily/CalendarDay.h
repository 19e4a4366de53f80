// A calendar day as the daily puzzle names it: "YYYY-MM-DD", the same text on every device, which
// is also the seed of the day's level. Days are std::chrono calendar dates, counted in whole days.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ryn::daily {

using Day = std::chrono::year_month_day;

// "2027-01-02" for 2 January 2027; the year is written with four digits.
std::string DayText(Day day);

// The day the text names; nothing unless it is exactly YYYY-MM-DD, a real date, years 1 to 9999.
std::optional<Day> ParseDay(std::string_view text);

// Monday 1 to Sunday 7.
int IsoWeekday(Day day);

Day AddDays(Day day, int days);
// Whole days from `from` to `to` (negative when `to` comes first).
int DaysBetween(Day from, Day to);

}  // namespace ryn::daily

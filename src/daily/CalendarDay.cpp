// Day text, weekdays and day counts over std::chrono's calendar.
#include "daily/CalendarDay.h"

#include <charconv>
#include <cstdio>

namespace ryn::daily {

namespace {

// The number in `text`, which must be all digits.
std::optional<int> Digits(std::string_view text) {
    int value = 0;
    // from_chars accepts a leading minus, so this loop is what refuses "2027--1-02", whose month
    // part is "-1".
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string DayText(Day day) {
    char text[16];
    // The padding gives every part a fixed width, which ParseDay relies on to find the dashes.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()));
    return text;
}

std::optional<Day> ParseDay(std::string_view text) {
    // The length is tested first because the two index reads and the substr calls below need all
    // ten characters.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const std::optional<int> y = Digits(text.substr(0, 4));
    const std::optional<int> m = Digits(text.substr(5, 2));
    const std::optional<int> d = Digits(text.substr(8, 2));
    // The calendar type counts year 0 as valid, so ok() below would let "0000-01-01" through.
    if (!y || !m || !d || *y < 1) return std::nullopt;
    const Day day{std::chrono::year{*y}, std::chrono::month{static_cast<unsigned>(*m)},
                  std::chrono::day{static_cast<unsigned>(*d)}};
    // Refuses dates that do not exist: 2027-02-29 fails, 2028-02-29 passes.
    if (!day.ok()) return std::nullopt;
    return day;
}

int IsoWeekday(Day day) { return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{day}}.iso_encoding()); }

// Going through a day count carries over month and year ends: 2027-01-31 plus 1 is 2027-02-01.
// Negative counts go back.
Day AddDays(Day day, int days) { return Day{std::chrono::sys_days{day} + std::chrono::days{days}}; }

int DaysBetween(Day from, Day to) {
    return static_cast<int>((std::chrono::sys_days{to} - std::chrono::sys_days{from}).count());
}

}  // namespace ryn::daily

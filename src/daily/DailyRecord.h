// The daily record: every day the player solved, with the best result of that day, and the streaks
// it gives. Two devices' records merge as the union of their days, the better result kept for a day
// found in both, so merging in any order, any number of times, loses no day and no best time.
//
// Engine-free: plain values and JSON. The record also answers what a statistics page asks: the
// current streak for a date, the best streak, the solved days and the fastest times.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "daily/CalendarDay.h"

namespace ryn::daily {

struct DayResult {
    static constexpr int kMaxSeconds = 100 * 3600;  // a longer play reads as this
    static constexpr int kMaxUndos = 1'000'000;

    int seconds = 0;
    int undos = 0;
    bool helpUsed = false;  // a hint or the solution was shown
    bool onTime = false;    // solved on its own day, not played again later: counts for the streak

    bool operator==(const DayResult&) const = default;
};

// The better of two results of one day: the faster, then fewer undos, then without help; on time
// when either was.
DayResult Better(const DayResult& a, const DayResult& b);

struct DayTime {
    Day day;
    DayResult result;
};

class DailyRecord final {
public:
    // A damaged record cannot grow without bound: days past this many are left out when read.
    static constexpr std::size_t kMaxDays = 40'000;

    // A clear of `day`: kept, or the better of it and the day's earlier result.
    void AddClear(Day day, const DayResult& result);
    void Merge(const DailyRecord& other);

    const DayResult* ResultOf(Day day) const;
    bool Solved(Day day) const { return ResultOf(day) != nullptr; }
    // Days solved on time in a row up to `today`, or up to the day before while today is not solved
    // yet (the streak lives until the day ends). Days after `today` (a clock set back) do not count.
    int CurrentStreak(Day today) const;
    // The longest run of days solved on time.
    int BestStreak() const;
    // The days solved on time in a row ending at `day` (0 when it was not solved on time).
    int RunEndingAt(Day day) const;
    // Every solved day, earliest first.
    std::vector<Day> SolvedDays() const;
    // The `count` fastest days, fastest first (earlier first on equal times).
    std::vector<DayTime> FastestTimes(std::size_t count) const;
    const std::map<Day, DayResult>& Days() const { return days_; }

    // {"YYYY-MM-DD":[seconds,undos,help,onTime],...}, earliest first.
    nlohmann::ordered_json ToJson() const;
    std::string ToText() const;
    // Entries with a bad day or bad values are skipped and counted in `skipped`; values are brought
    // into range. Nothing when the value is not an object.
    static std::optional<DailyRecord> FromJson(const nlohmann::ordered_json& value, std::size_t& skipped);
    static std::optional<DailyRecord> FromText(std::string_view text, std::size_t& skipped);

    bool operator==(const DailyRecord&) const = default;

private:
    std::map<Day, DayResult> days_;
};

}  // namespace ryn::daily

// The figures of the statistics page, read from what the store keeps: each world's progress and the
// play tally's levels cleared without help, the block levels cleared, the total play time the saved
// games keep, the hints and solutions used, and the daily record's streaks and fastest days. Then the
// page's rows: what each line says, in words of the string tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "daily/DailyRecord.h"
#include "engine/UiBuilder.h"
#include "state/RynData.h"

namespace ryn {

struct WorldFigures {
    int levels = 0;
    int cleared = 0;
    int unaided = 0;  // cleared without a hint or the solution, counted from the tally's start
};

struct StatisticsFigures {
    static constexpr std::size_t kFastestShown = 3;

    std::array<WorldFigures, RynData::_num_World> worlds{};
    int blockLevels = 0;
    int blockCleared = 0;
    std::int64_t playedSeconds = 0;
    std::int64_t hints = 0;  // counted from the tally's start, as solutions
    std::int64_t solutions = 0;
    int streak = 0;
    int bestStreak = 0;
    std::vector<daily::DayTime> fastest;  // fastest first

    // The stored figures; `today` is the day the game believes it is (for the current streak).
    static StatisticsFigures Stored(daily::Day today);
};

// One line of the page: a label on the left, a value on the right and, in the worlds' table, a
// second value before it. A heading opens a group.
struct StatisticsRow {
    UiBuilder::Label label;
    UiBuilder::Label value{};
    UiBuilder::Label middle{};  // empty outside the worlds' table
    bool heading = false;
};

std::vector<StatisticsRow> StatisticsRows(const StatisticsFigures& figures);

}  // namespace ryn

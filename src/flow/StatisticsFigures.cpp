// Reading the statistics and writing them as rows.
#include "flow/StatisticsFigures.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "cloud/PlayedTime.h"
#include "cloud/SavedGameData.h"
#include "daily/ClockText.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

namespace {

// Writes a part of a whole, so 12 of 50 becomes "12 / 50".
std::string OutOf(int part, int whole) { return std::to_string(part) + " / " + std::to_string(whole); }

// A figure goes in as a Sign, which carries finished text; Words carries a string-table key and
// the arguments for it.
Sign Number(std::int64_t n) { return Sign{std::to_string(n)}; }

void WorldRows(const StatisticsFigures& figures, std::vector<StatisticsRow>& rows) {
    // This row names the columns of the rows below it, so its fields must match theirs: cleared
    // levels in the middle, unaided ones as the value. Moving a figure in one place only would put
    // it under the wrong name.
    rows.push_back({.label = Words{"StatsWorlds"},
                    .value = Words{"StatsUnaided"},
                    .middle = Words{"StatsCleared"},
                    .heading = true});
    for (std::size_t w = 0; w < figures.worlds.size(); ++w) {
        const WorldFigures& world = figures.worlds[w];
        // The array counts from 0 and the page from 1, so index 0 is shown as world 1.
        rows.push_back({.label = Words{"WorldHeading", {std::to_string(w + 1)}},
                        .value = Number(world.unaided),
                        .middle = Sign{OutOf(world.cleared, world.levels)}});
    }
    rows.push_back(
        {.label = Words{"StatsBlockLevels"}, .value = Sign{OutOf(figures.blockCleared, figures.blockLevels)}});
}

void PlayRows(const StatisticsFigures& figures, std::vector<StatisticsRow>& rows) {
    // Whole-number division drops the odd seconds. 7384 seconds give 123 minutes, shown as 2 hours
    // and 3 minutes; the hours run on past 24, as there is no figure for days.
    const std::int64_t minutes = figures.playedSeconds / 60;
    rows.push_back({.label = Words{"StatsPlay"}, .heading = true});
    rows.push_back({.label = Words{"StatsPlayTime"},
                    .value = Words{"StatsHoursMinutes", {std::to_string(minutes / 60), std::to_string(minutes % 60)}}});
    rows.push_back({.label = Words{"StatsHints"}, .value = Number(figures.hints)});
    rows.push_back({.label = Words{"StatsSolutions"}, .value = Number(figures.solutions)});
}

void DailyRows(const StatisticsFigures& figures, std::vector<StatisticsRow>& rows) {
    rows.push_back({.label = Words{"Daily"}, .heading = true});
    rows.push_back({.label = Words{"StatsStreak"}, .value = Number(figures.streak)});
    rows.push_back({.label = Words{"StatsBestStreak"}, .value = Number(figures.bestStreak)});
    // Without any daily times a single row says so in place of the list. The streaks above are
    // shown either way.
    if (figures.fastest.empty()) {
        rows.push_back({.label = Words{"StatsNoDaily"}, .value = Sign{""}});
        return;
    }
    // The ranks come from the position in the list, so the list must already be sorted with the
    // fastest first; nothing is sorted here.
    for (std::size_t i = 0; i < figures.fastest.size(); ++i) {
        const daily::DayTime& day = figures.fastest[i];
        rows.push_back({.label = Words{"StatsFastest", {std::to_string(i + 1), daily::DayText(day.day)}},
                        .value = Sign{daily::ClockText(day.result.seconds)}});
    }
}

}  // namespace

StatisticsFigures StatisticsFigures::Stored(daily::Day today) {
    // Progress, tally and daily record are all taken from this one reading of the preferences. The
    // level totals come from RynData, and the play time is read separately below.
    const SavedGameData stored = SavedGameData::FromPreferences("");
    StatisticsFigures figures;
    for (int w = 1; w <= RynData::_num_World; ++w) {
        WorldFigures& world = figures.worlds[static_cast<std::size_t>(w - 1)];
        world.levels = RynData::LevelCountOfWorld(w);
        // The stored progress is one more than the number of cleared levels: 1 means none cleared,
        // 13 means twelve.
        world.cleared = stored.Progress()[static_cast<std::size_t>(w - 1)] - 1;
        // The tally is kept apart from the progress, so its count is capped: a tally of 14 beside
        // 12 cleared levels shows 12, and a row never claims more unaided levels than cleared
        // ones.
        world.unaided = std::min(stored.Tally.UnaidedCleared(w), world.cleared);
    }
    figures.blockLevels = RynData::_level_Zel;
    figures.blockCleared = stored.Zel_ClearedLevel - 1;
    // A player with no stored play time gets the text "0" parsed instead. The cast to seconds
    // below cuts off any fraction.
    const PlayedDuration played = PlayedTime::Parse(SecurePlayerPrefs::GetString(RynData::PlayedTime, "0"));
    figures.playedSeconds = std::chrono::duration_cast<std::chrono::seconds>(played).count();
    figures.hints = stored.Tally.Hints();
    figures.solutions = stored.Tally.Solutions();
    figures.streak = stored.Daily.CurrentStreak(today);
    figures.bestStreak = stored.Daily.BestStreak();
    figures.fastest = stored.Daily.FastestTimes(kFastestShown);
    return figures;
}

// The order of these calls is the order of the groups on the page, since each one only appends to
// the rows.
std::vector<StatisticsRow> StatisticsRows(const StatisticsFigures& figures) {
    std::vector<StatisticsRow> rows;
    WorldRows(figures, rows);
    PlayRows(figures, rows);
    DailyRows(figures, rows);
    return rows;
}

}  // namespace ryn

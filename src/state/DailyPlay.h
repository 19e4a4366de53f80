// The daily puzzle's live state, shared by the scenes it passes through: the day the game believes
// it is (--date, else the wall clock's local date), and while the play scene plays a day's level,
// which day, its level text and what the player did on it (undos, help, when the board appeared).
#pragma once

#include <optional>
#include <string>

#include "daily/CalendarDay.h"
#include "engine/WallClock.h"

namespace ryn {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the game's shared state, as RynData
struct DailyPlay final {
    DailyPlay() = delete;

    // Hints and solutions bought for a day's level are kept under a level code of world 0, which no
    // world's level has, one per day (1 to 999, round again every 999 days): help bought for one day's
    // board never shows on a world's level or on another day's board.
    static int LevelCodeOf(daily::Day day);

    static inline std::optional<daily::Day> ForcedToday;  // --date
    static inline std::optional<daily::Day> Requested;    // a past day picked on the calendar, to make next

    static inline bool Active = false;  // the play scene plays `Day`'s level, not a world's
    static inline daily::Day Day{};
    static inline bool Late = false;  // a past day played again: no streak credit, no reward
    static inline std::string LevelText;
    static inline int Undos = 0;
    static inline bool HelpUsed = false;           // a hint or the solution was shown
    static inline double StartedAt = -1;           // unscaled game time the board appeared; -1: not yet
    static inline std::optional<int> Instruction;  // the instruction text (1 to 9) the level shows

    // --date when given, else the local calendar date of the clock.
    static daily::Day Today(const WallClock& clock);
    // The code of the level in play: the daily level's, else World * 1000 + Level.
    static int CurrentLevelCode();
    // Play `day`'s level from now on (the text already made), showing that instruction text. Help held
    // for another day's board is let go: it would point at lines this board does not have.
    static void Begin(daily::Day day, bool late, std::string levelText, std::optional<int> instruction);
    // Back to the worlds' levels.
    static void End();
    static void Reset();
};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace ryn

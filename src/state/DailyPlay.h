// The daily puzzle's live state, shared by the scenes it passes through: the day the game believes
// it is (--date, else the wall clock's local date), and while the play scene plays a day's level,
// which day, its level text and what the player did on it (undos, help, when the board appeared).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "daily/CalendarDay.h"
#include "engine/WallClock.h"

namespace ryn {

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the game's shared state, as RynData
struct DailyPlay final {
    DailyPlay() = delete;

    static inline std::optional<daily::Day> ForcedToday;  // --date

    static inline bool Active = false;  // the play scene plays `Day`'s level, not a world's
    static inline daily::Day Day{};
    static inline bool Late = false;  // a past day played again: no streak credit, no reward
    static inline std::string LevelText;
    static inline int Undos = 0;
    static inline bool HelpUsed = false;           // a hint or the solution was shown
    static inline std::int64_t StartedMillis = 0;  // wall-clock time the board appeared

    // --date when given, else the local calendar date of the clock.
    static daily::Day Today(const WallClock& clock);
    // Play `day`'s level from now on (the text already made).
    static void Begin(daily::Day day, bool late, std::string levelText);
    // Back to the worlds' levels.
    static void End();
    static void Reset();
};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace ryn

// The day the game believes it is, and the start and end of a day's play.
#include "state/DailyPlay.h"

namespace ryn {

daily::Day DailyPlay::Today(const WallClock& clock) {
    if (ForcedToday) return *ForcedToday;
    const LocalDateTime now = clock.Now();
    return daily::Day{std::chrono::year{now.year}, std::chrono::month{static_cast<unsigned>(now.month)},
                      std::chrono::day{static_cast<unsigned>(now.day)}};
}

void DailyPlay::Begin(daily::Day day, bool late, std::string levelText) {
    Active = true;
    Day = day;
    Late = late;
    LevelText = std::move(levelText);
    Undos = 0;
    HelpUsed = false;
    StartedMillis = 0;
}

void DailyPlay::End() {
    Active = false;
    LevelText.clear();
}

void DailyPlay::Reset() {
    ForcedToday.reset();
    End();
    Day = {};
    Late = false;
    Undos = 0;
    HelpUsed = false;
    StartedMillis = 0;
}

}  // namespace ryn

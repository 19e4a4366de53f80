// The day the game believes it is, and the start and end of a day's play.
#include "state/DailyPlay.h"

#include "state/RynData.h"

namespace ryn {

daily::Day DailyPlay::Today(const WallClock& clock) {
    if (ForcedToday) return *ForcedToday;
    const LocalDateTime now = clock.Now();
    return daily::Day{std::chrono::year{now.year}, std::chrono::month{static_cast<unsigned>(now.month)},
                      std::chrono::day{static_cast<unsigned>(now.day)}};
}

int DailyPlay::CurrentLevelCode() { return Active ? kLevelCode : RynData::World * 1000 + RynData::Level; }

void DailyPlay::Begin(daily::Day day, bool late, std::string levelText, std::optional<int> instruction) {
    Active = true;
    Day = day;
    Late = late;
    LevelText = std::move(levelText);
    Instruction = instruction;
    Undos = 0;
    HelpUsed = false;
    StartedAt = -1;
}

void DailyPlay::End() {
    Active = false;
    LevelText.clear();
}

void DailyPlay::Reset() {
    ForcedToday.reset();
    Requested.reset();
    End();
    Day = {};
    Late = false;
    Instruction.reset();
    Undos = 0;
    HelpUsed = false;
    StartedAt = -1;
}

}  // namespace ryn

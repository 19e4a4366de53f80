// The day the game believes it is, and the start and end of a day's play.
#include "state/DailyPlay.h"

#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

daily::Day DailyPlay::Today(const WallClock& clock) {
    if (ForcedToday) return *ForcedToday;
    const LocalDateTime now = clock.Now();
    return daily::Day{std::chrono::year{now.year}, std::chrono::month{static_cast<unsigned>(now.month)},
                      std::chrono::day{static_cast<unsigned>(now.day)}};
}

int DailyPlay::LevelCodeOf(daily::Day day) {
    constexpr int kCodes = 999;
    const int days = daily::DaysBetween(daily::Day{std::chrono::year{1970}, std::chrono::January, std::chrono::day{1}}, day);
    // The second remainder keeps the code within 1 to 999 for days before 1970 too: a count of -1
    // goes to 998 and gives 999, 0 gives 1, and 999 gives 1 again.
    return 1 + ((days % kCodes) + kCodes) % kCodes;
}

int DailyPlay::CurrentLevelCode() { return Active ? LevelCodeOf(Day) : RynData::World * 1000 + RynData::Level; }

namespace {

void LetGoOfOtherDaysHelp(int code) {
    for (const std::string_view key : {RynData::dataHintLevel, RynData::dataSolutionLevel}) {
        const int held = SecurePlayerPrefs::GetInt(key, 0);
        // 0 means no help is held and codes from 1000 up belong to the worlds, so only another
        // day's help is dropped; playing the same day again keeps its own.
        if (held > 0 && held < 1000 && held != code) SecurePlayerPrefs::SetInt(key, 0);
    }
}

}  // namespace

void DailyPlay::Begin(daily::Day day, bool late, std::string levelText, std::optional<int> instruction) {
    LetGoOfOtherDaysHelp(LevelCodeOf(day));
    Active = true;
    Day = day;
    Late = late;
    LevelText = std::move(levelText);
    Instruction = instruction;
    Undos = 0;
    HelpUsed = false;
    StartedAt = -1;
}

// Day, Late, Undos, HelpUsed and StartedAt keep their values, so they can still be read until the
// next Begin or Reset.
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

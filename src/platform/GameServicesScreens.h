// What the local game services show: a leaderboard, the achievements and the saved-game picker. The
// platform layer decides what is on them; the scene layer draws them as overlays over the running
// scene (scenes/GameServicesOverlays), so nothing here draws.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/SavedGamePicker.h"

namespace ryn {

struct LeaderboardView {
    std::string titleKey;  // localisation key, or the id when the catalogue has none
    std::string playerName;
    std::optional<std::int64_t> score;  // the player's best, none before the first report
    std::int64_t modifiedMs = 0;
};

struct AchievementView {
    std::string titleKey;
    double percent = 0;           // 100 = unlocked
    std::int64_t modifiedMs = 0;  // when it last rose, 0 when never reported
};

class GameServicesScreens {
public:
    virtual ~GameServicesScreens() = default;
    virtual void ShowLeaderboard(const LeaderboardView& view) = 0;
    virtual void ShowAchievements(const std::vector<AchievementView>& views) = 0;
    // The overlay calls the picker's Choose, CreateNew, Delete and Close; it redraws on Entries().
    virtual void ShowSavedGamePicker(std::shared_ptr<SavedGamePicker> picker) = 0;
};

}  // namespace ryn

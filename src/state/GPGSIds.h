// The game-services identifiers the game reports to: configuration values ("gameServices" in the
// configuration file), filled at start-up by ApplyConfig and empty before.
#pragma once

#include <array>
#include <string>

namespace ryn {

class Config;

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): shared game state, set from the configuration
struct GPGSIds final {
    GPGSIds() = delete;

    static inline std::string leaderboard_solved_levels;
    static inline std::string achievement_world_1;
    static inline std::string achievement_world_2;
    static inline std::string achievement_world_3;
    static inline std::string achievement_world_4;
    static inline std::string achievement_world_5;
    static inline std::string achievement_world_6;

    // The achievement of world 1 to 6; empty text for any other world.
    static const std::string& AchievementOfWorld(int world);

    static void ApplyConfig(const Config& config);
};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace ryn

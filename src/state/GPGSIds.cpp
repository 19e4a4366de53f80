// Reading the game-services identifiers from the configuration.
#include "state/GPGSIds.h"

#include "state/Config.h"
#include "state/RynData.h"

namespace ryn {

// One achievement member per world.
static_assert(RynData::_num_World == 6);

const std::string& GPGSIds::AchievementOfWorld(int world) {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    // Pointers rather than copies, so the result is the member itself and shows what ApplyConfig
    // last stored.
    const std::array<const std::string*, 6> byWorld = {&achievement_world_1, &achievement_world_2,
                                                       &achievement_world_3, &achievement_world_4,
                                                       &achievement_world_5, &achievement_world_6};
    // World 1 is index 0; 0 and 7 both fall outside and give the empty text.
    return world >= 1 && world <= static_cast<int>(byWorld.size()) ? *byWorld[static_cast<std::size_t>(world - 1)]
                                                                   : none;
}

// Every identifier is assigned, and one that is absent or not text becomes empty, so a second call
// leaves nothing of an earlier configuration.
void GPGSIds::ApplyConfig(const Config& config) {
    const auto id = [&config](const char* name) {
        return config.Text(std::string("/gameServices/") + name).value_or("");
    };
    leaderboard_solved_levels = id("leaderboard_solved_levels");
    achievement_world_1 = id("achievement_world_1");
    achievement_world_2 = id("achievement_world_2");
    achievement_world_3 = id("achievement_world_3");
    achievement_world_4 = id("achievement_world_4");
    achievement_world_5 = id("achievement_world_5");
    achievement_world_6 = id("achievement_world_6");
}

}  // namespace ryn

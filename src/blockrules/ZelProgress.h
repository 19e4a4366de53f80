// What the block mode stores after a clear: the new progress when the player went past the highest
// level unlocked at the scene's start, and the one-time star-coin rewards of levels 10 and 20.
#pragma once

#include <optional>
#include <string_view>

namespace ryn {

struct ZelProgressInput {
    int clearedLevel = 1;    // "Zel_ClearedLevel" when the play scene started
    int currentLevel = 1;    // the level after the one just cleared
    int storedCleared = 1;   // "Zel_ClearedLevel" as stored now
    bool gotStar10 = false;  // "Zel_GetStar10" is 1
    bool gotStar20 = false;  // "Zel_GetStar20" is 1
};

struct ZelProgressStep {
    std::optional<int> newCleared;              // the value to store under "Zel_ClearedLevel"
    std::optional<std::string_view> rewardKey;  // "Zel_GetStar10" or "Zel_GetStar20" to set, with 5 coins
};

ZelProgressStep ZelProgressAfterClear(const ZelProgressInput& in);

}  // namespace ryn

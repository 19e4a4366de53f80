// The daily scene, "Daily": on the theme's background, the "preparing" text the controller shows
// while the day's level is made (only when that takes longer than a frame), and DailyController.
// The back key leads to the main menu.
#pragma once

#include "state/SceneNames.h"

namespace ryn {

class Engine;

struct DailyScene final {
    static constexpr const char* kName = SceneNames::Daily;

    static void Build(Engine& engine);
};

}  // namespace ryn

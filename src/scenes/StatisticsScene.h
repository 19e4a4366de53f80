// The statistics scene, "Statistics": its title, the rows of stored figures (the worlds' levels
// cleared and cleared without help, the block levels, the play time, the hints and solutions used,
// the daily streaks and fastest days) and a note that the figures marked * count from this version
// on. The back key leads to the main menu.
#pragma once

#include "state/SceneNames.h"

namespace ryn {

class Engine;

struct StatisticsScene final {
    static constexpr const char* kName = SceneNames::Statistics;

    static void Build(Engine& engine);
};

}  // namespace ryn

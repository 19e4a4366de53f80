// One state of the level being built, what undo gives back: the level as the game's reader reads it,
// and the layout family a shipped level's file names (kept so an unchanged file saves as it was).
#pragma once

#include <optional>

#include "levelgen/LayoutFamily.h"
#include "linerules/LevelModel.h"

namespace ryn::leveledit {

struct Draft {
    LevelModel level;
    std::optional<levelgen::LayoutFamily> family;

    bool operator==(const Draft&) const = default;
};

}  // namespace ryn::leveledit

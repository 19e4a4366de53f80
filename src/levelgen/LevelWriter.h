// Writes a level in the game's file format: the solution text first, the graph text second, every
// token followed by one space, node kinds by name. A comment before the solution names the board's
// layout family (the game's reader passes over comments).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "levelgen/LayoutFamily.h"
#include "linerules/LevelModel.h"

namespace ryn::levelgen {

// e.g. <level><!-- layout: ring --><solution>0 1 2 0 </solution><graph>3 3 BLUE 540 400 ... </graph></level>
// and a line break.
std::string WriteLevelText(const LevelModel& level, std::optional<LayoutFamily> family = std::nullopt);

// The layout family a level text names in its comment, if any.
std::optional<LayoutFamily> FamilyOfText(std::string_view text);

}  // namespace ryn::levelgen

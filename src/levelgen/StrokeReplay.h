// Plays a stroke's nodes on a level through StrokeRules, as the player would touch them (a node
// while the warp is awaited makes it), and returns the step entries the rules record: the marks come
// from the level played, not from the entries given.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "linerules/LevelModel.h"

namespace ryn::levelgen {

// Nothing unless every step is accepted and the level clears on the last one and not before.
std::optional<std::vector<std::int32_t>> PlayStroke(const LevelModel& level, const std::vector<std::int32_t>& entries);

}  // namespace ryn::levelgen

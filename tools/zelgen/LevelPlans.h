// The plan of each of the 20 block levels: levels 1 to 3 teach the rule on tiny boards with two or
// three blocks; from level 4 on, boards grow, more cells stack several blocks or start pre-filled,
// and more blocks come. Each level has a fixed seed.
#pragma once

#include <cstdint>
#include <vector>

#include "blockrules/ZelData.h"
#include "zelgen/LevelParams.h"

namespace ryn::zelgen {

inline constexpr int kLevelCount = ZelData::TotalLevel;
inline constexpr std::uint32_t kZelSeed = 0x5A454C01;

LevelPlan PlanOf(int level);
// The seed of try `index` at building `level`.
std::uint32_t TrySeed(int level, int index);

}  // namespace ryn::zelgen

// How a world's levels rise by difficulty, leaving out the levels the schedule pins: the rank
// correlation of the figure and of each measure on its own with the level number, the levels more
// than twice as easy as the level five places before, and whether the last ten levels are the
// world's hardest.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "levelgen/Difficulty.h"

namespace ryn::levelgen {

// Each measure on its own agrees with the order at least this well in every world.
inline constexpr double kMinMeasureCorrelation = 0.85;

struct RampReport {
    double rankCorrelation = 0.0;                // of the figure
    std::array<double, 3> measureCorrelation{};  // per measure, in kAllMeasures order
    std::vector<int> easyDrops;                  // level numbers, by the figure
    bool lastTenHardest = false;                 // by the figure
};

// `levels` in play order; `pinned` marks the levels left out.
RampReport CheckRamp(const std::vector<Difficulty>& levels, const std::vector<bool>& pinned);

// What the report falls short of, for world `world`: each measure's correlation, the last ten.
std::vector<std::string> RampShortfalls(const RampReport& report, int world);

}  // namespace ryn::levelgen

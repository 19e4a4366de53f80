// How a world's levels rise by difficulty, leaving out the levels the schedule pins: the rank
// correlation with the level number, the levels more than twice as easy as the level five places
// before, and whether the last ten levels are the world's hardest.
#pragma once

#include <string>
#include <vector>

namespace ryn::levelgen {

struct RampReport {
    double rankCorrelation = 0.0;
    std::vector<int> easyDrops;      // level numbers
    bool lastTenHardest = false;
};

// `difficulty` per level in play order; `pinned` marks the levels left out.
RampReport CheckRamp(const std::vector<double>& difficulty, const std::vector<bool>& pinned);

}  // namespace ryn::levelgen

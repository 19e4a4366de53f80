// Ramp measures.
#include "levelgen/RampCheck.h"

#include <algorithm>

#include "levelgen/RankCorrelation.h"

namespace ryn::levelgen {

namespace {

// Measures how steadily difficulty rises over a world in one pass plus a look at its tail. The two
// input vectors run in parallel, so pinned needs an entry for every difficulty.
constexpr std::size_t kLookBack = 5;
constexpr std::size_t kLastLevels = 10;

}  // namespace

RampReport CheckRamp(const std::vector<double>& difficulty, const std::vector<bool>& pinned) {
    RampReport report;
    std::vector<double> free;
    for (std::size_t i = 0; i < difficulty.size(); ++i) {
        if (!pinned[i]) free.push_back(difficulty[i]);
        // A level at 4 is a drop when the one five before is at 10, since 8 < 10; at 5 it is not.
        // Both levels must be unpinned.
        if (i >= kLookBack && !pinned[i] && !pinned[i - kLookBack] && 2.0 * difficulty[i] < difficulty[i - kLookBack]) {
            report.easyDrops.push_back(static_cast<int>(i) + 1);
        }
    }
    report.rankCorrelation = RankCorrelationWithIndex(free);
    const std::size_t n = difficulty.size();
    // With ten levels or fewer there is no rest to compare against, and the flag stays false.
    if (n > kLastLevels) {
        const double lastLeast = *std::min_element(difficulty.end() - kLastLevels, difficulty.end());
        const double restMost = *std::max_element(difficulty.begin(), difficulty.end() - kLastLevels);
        report.lastTenHardest = lastLeast >= restMost;
    }
    return report;
}

}  // namespace ryn::levelgen

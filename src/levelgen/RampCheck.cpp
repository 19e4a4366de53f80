// Ramp measures.
#include "levelgen/RampCheck.h"

#include <algorithm>
#include <cstdio>

#include "levelgen/RankCorrelation.h"

namespace ryn::levelgen {

namespace {

// Condenses a world's difficulty list into a RampReport and turns that report into readable
// complaints. CheckRamp reads its two lists in step, so pinned needs an entry for every level.
// RampShortfalls looks only at the measure correlations and the last-ten flag; the drops and the
// figure's own correlation stay in the report for the caller.
constexpr std::size_t kLookBack = 5;
constexpr std::size_t kLastLevels = 10;

// Dropping the pinned levels closes the gaps, so the correlation sees the remaining levels as
// neighbours.
std::vector<double> Unpinned(const std::vector<Difficulty>& levels, const std::vector<bool>& pinned, auto value) {
    std::vector<double> out;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!pinned[i]) out.push_back(value(levels[i]));
    }
    return out;
}

}  // namespace

RampReport CheckRamp(const std::vector<Difficulty>& levels, const std::vector<bool>& pinned) {
    RampReport report;
    for (std::size_t i = kLookBack; i < levels.size(); ++i) {
        // A level at 4 after one at 10 five places back is listed, since 8 < 10; at 5 it is not.
        if (!pinned[i] && !pinned[i - kLookBack] && 2.0 * levels[i].figure < levels[i - kLookBack].figure) {
            report.easyDrops.push_back(static_cast<int>(i) + 1);
        }
    }
    report.rankCorrelation =
        RankCorrelationWithIndex(Unpinned(levels, pinned, [](const Difficulty& d) { return d.figure; }));
    for (std::size_t m = 0; m < kAllMeasures.size(); ++m) {
        report.measureCorrelation[m] = RankCorrelationWithIndex(
            Unpinned(levels, pinned, [&](const Difficulty& d) { return d.Count(kAllMeasures[m]); }));
    }
    const auto byFigure = [](const Difficulty& a, const Difficulty& b) { return a.figure < b.figure; };
    // With ten levels or fewer there is nothing to compare against, so the flag stays false.
    if (levels.size() > kLastLevels) {
        const double lastLeast = std::min_element(levels.end() - kLastLevels, levels.end(), byFigure)->figure;
        const double restMost = std::max_element(levels.begin(), levels.end() - kLastLevels, byFigure)->figure;
        // A tie between the easiest of the last ten and the hardest before them still passes.
        report.lastTenHardest = lastLeast >= restMost;
    }
    return report;
}

std::vector<std::string> RampShortfalls(const RampReport& report, int world) {
    std::vector<std::string> out;
    const std::string name = "world " + std::to_string(world) + ": ";
    for (std::size_t m = 0; m < kAllMeasures.size(); ++m) {
        if (report.measureCorrelation[m] >= kMinMeasureCorrelation) continue;
        char figure[16];
        std::snprintf(figure, sizeof figure, "%.3f", report.measureCorrelation[m]);
        out.push_back(name + "the " + MeasureName(kAllMeasures[m]) + " rises with rank correlation " + figure +
                      ", under 0.85");
    }
    if (!report.lastTenHardest) out.push_back(name + "the last ten levels are not its hardest");
    return out;
}

}  // namespace ryn::levelgen

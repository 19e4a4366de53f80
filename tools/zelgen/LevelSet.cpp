// Candidate tries and the pick.
#include "zelgen/LevelSet.h"

#include <algorithm>
#include <set>
#include <string>

#include "zelgen/LevelPlans.h"
#include "zelgen/ZelGenerator.h"
#include "zelgen/ZelVerifier.h"

namespace ryn::zelgen {

namespace {

// Half the most verify allows, so the shipped figure keeps clear of the bound.
constexpr double kRandomChanceWanted = kMostRandomChance / 2;

bool Keeps(int level, const LevelGrade& g, double before) {
    if (level <= kTeachingLevels) return true;
    return g.randomChance <= kRandomChanceWanted && g.figure >= before;
}

}  // namespace

std::vector<BuiltLevel> BuildLevelSet() {
    std::vector<BuiltLevel> levels;
    std::set<std::string> boards;
    double before = 0.0;
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelPlan plan = PlanOf(level);
        std::vector<BuiltLevel> candidates;
        // Starting from the boards already picked lets one insert reject repeats of earlier levels
        // and of this level's own tries. Only the pick enters `boards`, so candidates passed over
        // stay open to later levels.
        std::set<std::string> seen = boards;
        for (int t = 0; t < kMaxTries && static_cast<int>(candidates.size()) < kCandidates; ++t) {
            auto model = GenerateLevel(plan.params, TrySeed(level, t));
            if (!model || !seen.insert(LevelKey(*model)).second) continue;
            LevelGrade grade = GradeLevel(*model);
            if (Keeps(level, grade, before)) candidates.push_back({level, std::move(*model), grade});
        }
        // Leaves `before` as it was, so the next level is measured against the last one built.
        if (candidates.empty()) continue;
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const BuiltLevel& a, const BuiltLevel& b) { return a.grade.figure < b.grade.figure; });
        // Nine candidates give index 4, the median; eight also give 4, the harder of the middle
        // two.
        BuiltLevel& pick = level == kLevelCount ? candidates.back() : candidates[candidates.size() / 2];
        // The key has to be taken before the model is moved into `levels` below.
        boards.insert(LevelKey(pick.model));
        before = pick.grade.figure;
        levels.push_back(std::move(pick));
    }
    return levels;
}

}  // namespace ryn::zelgen

// Candidate tries and the median pick.
#include "zelgen/LevelSet.h"

#include <algorithm>
#include <set>
#include <string>

#include "zelgen/LevelPlans.h"
#include "zelgen/ZelGenerator.h"

namespace ryn::zelgen {

// Gathers up to kCandidates distinct boards per level, grades them and keeps the middle one.
std::vector<BuiltLevel> BuildLevelSet() {
    std::vector<BuiltLevel> levels;
    std::set<std::string> boards;
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelPlan plan = PlanOf(level);
        std::vector<BuiltLevel> candidates;
        // Starts from the boards already picked; unpicked candidates are forgotten with it and may
        // return at a later level.
        std::set<std::string> seen = boards;
        for (int t = 0; t < kMaxTries && static_cast<int>(candidates.size()) < kCandidates; ++t) {
            auto model = GenerateLevel(plan.params, TrySeed(level, t));
            if (!model || !seen.insert(LevelKey(*model)).second) continue;
            candidates.push_back({level, std::move(*model), {}});
            candidates.back().grade = GradeLevel(candidates.back().model);
        }
        if (candidates.empty()) continue;
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const BuiltLevel& a, const BuiltLevel& b) { return a.grade.score < b.grade.score; });
        // Nine candidates give the fifth, four the third.
        BuiltLevel& pick = candidates[candidates.size() / 2];
        // The key must be taken before the next line moves the model away.
        boards.insert(LevelKey(pick.model));
        levels.push_back(std::move(pick));
    }
    return levels;
}

}  // namespace ryn::zelgen

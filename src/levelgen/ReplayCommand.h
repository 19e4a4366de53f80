// `levelgen replay`: plays steps on a level through StrokeRules and reports the rule state as one
// JSON object, so the rules can be compared with other tools step for step.
//   a node number: starts the stroke there when none exists (no rule runs); otherwise makes the
//                  warp while a warp target is awaited, else takes a step (CheckAndAdjust)
//   u: Undo     r: Reset (rule state only)
// Once the level is cleared, later steps are ignored.
#pragma once

#include <string>
#include <vector>

#include "linerules/LevelModel.h"

namespace ryn::levelgen {

struct ReplayOutput {
    bool ok = false;
    std::string json;   // keys: live, m_icurrent, m_ididNumEdge, m_ididNumSolve, m_bmakewarp,
                        // m_ididNumWarpmade, warpmakerdest, purple0undonum, m_vsolve, types, cleared
    std::string error;  // a step that is neither a number, "u" nor "r"
};

ReplayOutput ReplaySteps(const LevelModel& level, const std::vector<std::string>& steps);

}  // namespace ryn::levelgen

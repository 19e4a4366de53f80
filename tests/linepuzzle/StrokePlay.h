// Test helper: plays a stroke the way input does (first node starts it; while the stroke waits at the
// warp maker the next node makes the warp, otherwise it is a step).
#pragma once

#include <vector>

#include "linerules/StrokeRules.h"

namespace ryn::test {

struct PlayResult {
    StepReport lastStep;  // report of the last offered step
    WarpReport lastWarp;  // report of the last warp attempt
    int accepted = 0;     // steps and warp makings accepted
};

inline PlayResult Play(StrokeRules& rules, const std::vector<int>& nodes) {
    PlayResult result;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i == 0) {
            rules.StartStroke(nodes[0]);
        } else if (rules.State().m_bmakewarp) {
            result.lastWarp = rules.MakeSilverWarp(nodes[i]);
            result.accepted += result.lastWarp.made;
        } else {
            result.lastStep = rules.CheckAndAdjust(nodes[i]);
            result.accepted += result.lastStep.accepted;
        }
    }
    return result;
}

}  // namespace ryn::test

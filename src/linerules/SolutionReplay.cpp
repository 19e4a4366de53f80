// Replaying step entries through the stroke rules.
#include "linerules/SolutionReplay.h"

#include "linerules/StepEntry.h"
#include "linerules/StrokeRules.h"

namespace ryn {

namespace {

bool PlayEntry(StrokeRules& rules, std::int32_t entry) {
    const std::int32_t node = StepEntry::Decode(entry);
    if (entry >= StepEntry::WarpMadeMark) return rules.MakeSilverWarp(node).made;
    // CheckAndAdjust drops the wait for a target, so a waiting stroke has to be caught here,
    // before that call.
    if (rules.State().m_bmakewarp) return false;  // the stroke waits for a warp target
    // On a double edge that keeps a crossing, the rules record 107 for node 7, so a given 7 stops
    // the replay.
    return rules.CheckAndAdjust(node).accepted && rules.State().m_vsolve.back() == entry;
}

}  // namespace

ReplayResult ReplaySolution(const LevelModel& level, const std::vector<std::int32_t>& entries) {
    ReplayResult result;
    StrokeRules rules(level);
    // The empty test must come before entries[0] is read. A start entry carries no mark, so 100
    // and up is refused with stoppedAt still 0.
    if (entries.empty() || entries[0] >= StepEntry::DoubleKeptMark || !rules.StartStroke(entries[0])) return result;
    for (result.stoppedAt = 1; result.stoppedAt < entries.size(); ++result.stoppedAt) {
        if (!PlayEntry(rules, entries[result.stoppedAt])) return result;
    }
    result.cleared = rules.IsCleared();
    return result;
}

}  // namespace ryn

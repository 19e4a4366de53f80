// Stroke replay by node.
#include "levelgen/StrokeReplay.h"

#include "linerules/StepEntry.h"
#include "linerules/StrokeRules.h"

namespace ryn::levelgen {

std::optional<std::vector<std::int32_t>> PlayStroke(const LevelModel& level, const std::vector<std::int32_t>& entries) {
    StrokeRules rules(level);
    // The empty test must come first, as front() needs an entry.
    if (entries.empty() || !rules.StartStroke(StepEntry::Decode(entries.front()))) return std::nullopt;
    bool cleared = false;
    for (std::size_t i = 1; i < entries.size(); ++i) {
        // Tested at the top of the next round, so a clear on the last entry passes and an earlier
        // one does not.
        if (cleared) return std::nullopt;  // steps after the clear would never be played
        const std::int32_t node = StepEntry::Decode(entries[i]);
        // Making the warp leaves cleared false, so a stroke that ends on it is refused below.
        if (rules.State().m_bmakewarp) {
            if (!rules.MakeSilverWarp(node).made) return std::nullopt;
            continue;
        }
        const StepReport step = rules.CheckAndAdjust(node);
        if (!step.accepted) return std::nullopt;
        cleared = step.cleared;
    }
    if (!cleared) return std::nullopt;
    return rules.State().m_vsolve;
}

}  // namespace ryn::levelgen

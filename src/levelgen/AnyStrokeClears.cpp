// Depth-first search for a stroke that gets stuck.
#include "levelgen/AnyStrokeClears.h"

#include "linerules/StrokeRules.h"

namespace ryn::levelgen {

namespace {

constexpr long kStepBudget = 200'000;

class StuckSearch final {
public:
    explicit StuckSearch(const LevelModel& level) : level_(level), rules_(level) {}

    // True when some stroke gets stuck (or the search ran out of budget).
    bool FindStuck() {
        for (int start = 0; start < level_.numNode; ++start) {
            rules_.Reset();
            rules_.StartStroke(start);
            if (Explore(0)) return true;
        }
        return false;
    }

private:
    // A free step that makes no progress may repeat forever; a stroke going round free lines this
    // long without counting is as good as stuck.
    bool Explore(int freeSteps) {
        if (rules_.IsCleared()) return false;
        if (++steps_ > kStepBudget || freeSteps > level_.numNode) return true;
        const StrokeState before = rules_.State();
        bool moved = false;
        for (int to = 0; to < level_.numNode; ++to) {
            bool counted = true;
            if (before.m_bmakewarp) {
                if (!rules_.MakeSilverWarp(to).made) continue;
            } else {
                const StepReport r = rules_.CheckAndAdjust(to);
                if (!r.accepted) continue;
                counted = r.counted;
            }
            moved = true;
            const bool stuck = Explore(counted ? 0 : freeSteps + 1);
            rules_.Restore(before);
            if (stuck) return true;
        }
        return !moved;
    }

    const LevelModel& level_;
    StrokeRules rules_;
    long steps_ = 0;
};

}  // namespace

bool AnyStrokeClears(const LevelModel& level) { return !StuckSearch(level).FindStuck(); }

}  // namespace ryn::levelgen

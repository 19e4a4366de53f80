// Uniform random strokes on StrokeRules.
#include "levelgen/UninformedPlayer.h"

#include <vector>

#include "levelgen/SeededRandom.h"
#include "linerules/StrokeRules.h"

namespace ryn::levelgen {

namespace {

constexpr std::uint32_t kSeed = 0x52594E55u;

class Walker final {
public:
    explicit Walker(const LevelModel& level) : level_(level), rules_(level), rng_(kSeed) {
        for (int a = 0; a < level.numNode; ++a) {
            std::vector<int> next;
            for (int b = 0; b < level.numNode; ++b) {
                if (a != b && (level.GetEdge(a, b) != 0 || level.GetEdge(b, a) != 0)) next.push_back(b);
            }
            around_.push_back(std::move(next));
        }
        for (int a = 0; a < level.numNode; ++a) everyNode_.push_back(a);
    }

    bool Walk() {
        rules_.Reset();
        rules_.StartStroke(static_cast<int>(rng_.Below(static_cast<std::uint32_t>(level_.numNode))));
        // Free orange lines could carry a stroke round for ever; no clear takes this long.
        const int limit = 4 * level_.numEdge + 4 * level_.numNode + 8;
        for (int step = 0; step < limit && !rules_.IsCleared(); ++step) {
            if (!Step()) return false;
        }
        return rules_.IsCleared();
    }

private:
    // Trying the candidates in a shuffled order and taking the first the rules accept draws
    // uniformly among the accepted ones; a refused step changes nothing a later step reads.
    bool Step() {
        const bool warp = rules_.State().m_bmakewarp;
        order_ = warp ? everyNode_ : around_[static_cast<std::size_t>(rules_.State().m_icurrent)];
        for (std::size_t i = order_.size(); i > 1; --i) {
            std::swap(order_[i - 1], order_[rng_.Below(static_cast<std::uint32_t>(i))]);
        }
        for (int to : order_) {
            if (warp ? rules_.MakeSilverWarp(to).made : rules_.CheckAndAdjust(to).accepted) return true;
        }
        return false;
    }

    const LevelModel& level_;
    StrokeRules rules_;
    SeededRandom rng_;
    std::vector<std::vector<int>> around_;
    std::vector<int> everyNode_;
    std::vector<int> order_;
};

}  // namespace

UninformedChance UninformedClearChance(const LevelModel& level, const std::atomic<bool>* cancel) {
    UninformedChance result;
    Walker walker(level);
    while (result.walks < kUninformedWalksMost &&
           (result.walks < kUninformedWalksFirst || result.clears < kUninformedClearsWanted) && !(cancel && *cancel)) {
        result.clears += walker.Walk() ? 1 : 0;
        ++result.walks;
    }
    result.chance = (result.clears + 0.5) / (result.walks + 1.0);
    return result;
}

}  // namespace ryn::levelgen

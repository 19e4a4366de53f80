// Simulated players on StrokeRules.
#include "levelgen/PlayerModel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "levelgen/SeededRandom.h"
#include "linerules/EdgeCode.h"
#include "linerules/StrokeRules.h"

namespace ryn::levelgen {

namespace {

constexpr std::uint32_t kSeed = 0x52594E50u;
constexpr int kTriesFirst = 32;    // per kind of player
constexpr int kTriesMost = 160;    // hard levels get more tries, so their figure is measured, not floored
constexpr int kClearsWanted = 10;  // per kind: enough clears for a steady figure
constexpr double kFreeStepWeight = 0.3;

bool Counts(int code) {
    return code == EdgeCode::Plain || code == EdgeCode::Double || code == EdgeCode::MagentaOpen ||
           code == EdgeCode::GreenArrow || code == EdgeCode::GreenReversed || code >= EdgeCode::PurpleOpen;
}

bool Links(int code) { return code != EdgeCode::None && code != EdgeCode::MagentaClosed; }

class Player final {
public:
    explicit Player(const LevelModel& level) : level_(level), rules_(level), rng_(kSeed) {
        const int n = level.numNode;
        for (int a = 0; a < n; ++a) {
            std::vector<int> next;
            for (int b = 0; b < n; ++b) {
                if (a != b && (level.GetEdge(a, b) != 0 || level.GetEdge(b, a) != 0)) next.push_back(b);
            }
            around_.push_back(std::move(next));
        }
        for (int a = 0; a < n; ++a) {
            for (int b : around_[static_cast<std::size_t>(a)]) {
                if (a < b) pairs_.emplace_back(a, b);
            }
        }
        StartingNodes();
    }

    bool Try(double skill) {
        rules_.Reset();
        rules_.StartStroke(PickStart(skill));
        const int limit = 4 * level_.numEdge + 4 * level_.numNode + 8;
        for (int step = 0; step < limit; ++step) {
            if (rules_.IsCleared()) return true;
            if (!Step(skill)) return false;
        }
        return rules_.IsCleared();
    }

private:
    struct Move {
        int node;
        bool safe;
        bool counted;
    };

    // Nodes whose count of counted lines is odd: a careful player starts at one of two such nodes.
    void StartingNodes() {
        for (int a = 0; a < level_.numNode; ++a) {
            int degree = 0;
            for (int b : around_[static_cast<std::size_t>(a)]) {
                const int ab = level_.GetEdge(a, b), ba = level_.GetEdge(b, a);
                if (ab == EdgeCode::Double || ba == EdgeCode::Double)
                    degree += 2;
                else if (Counts(ab) || Counts(ba))
                    degree += 1;
            }
            if (degree % 2 == 1) odd_.push_back(a);
        }
    }

    int PickStart(double skill) {
        if (odd_.size() == 2 && rng_.Chance(skill)) return odd_[rng_.Below(2)];
        return static_cast<int>(rng_.Below(static_cast<std::uint32_t>(level_.numNode)));
    }

    // The lines still to draw all hang together with the node the stroke stands at: one pass over
    // the level's node pairs for the live lines (and the made warp) as node sets, then the nodes
    // they join to the stroke's, a set at a time.
    bool StillConnected() const {
        std::array<std::uint32_t, 30> joined{};
        std::uint32_t needed = 0;
        for (const auto& [a, b] : pairs_) {
            const int ab = rules_.LiveCell(a, b), ba = rules_.LiveCell(b, a);
            if (Counts(ab) || Counts(ba)) needed |= 1u << a | 1u << b;
            if (Links(ab) || Links(ba)) {
                joined[static_cast<std::size_t>(a)] |= 1u << b;
                joined[static_cast<std::size_t>(b)] |= 1u << a;
            }
        }
        if (needed == 0) return true;
        // The made warp is no line of the level, but it joins its two ends.
        if (const int dest = rules_.State().warpmakerdest; dest != -1) {
            joined[static_cast<std::size_t>(level_.warpmakersrc)] |= 1u << dest;
            joined[static_cast<std::size_t>(dest)] |= 1u << level_.warpmakersrc;
        }
        std::uint32_t reach = 1u << rules_.State().m_icurrent;
        for (std::uint32_t fresh = reach; fresh != 0;) {
            std::uint32_t found = 0;
            for (std::uint32_t left = fresh; left != 0; left &= left - 1) found |= joined[std::countr_zero(left)];
            fresh = found & ~reach;
            reach |= fresh;
        }
        return (needed & ~reach) == 0;
    }

    bool HasMove() const {
        if (rules_.State().m_bmakewarp) return true;
        const auto& around = around_[static_cast<std::size_t>(rules_.State().m_icurrent)];
        return std::any_of(around.begin(), around.end(), [&](int to) { return rules_.AcceptsStep(to); });
    }

    bool Step(double skill) {
        before_ = rules_.State();
        moves_.clear();
        if (before_.m_bmakewarp) return MakeWarp(skill);
        for (int to : around_[static_cast<std::size_t>(before_.m_icurrent)]) {
            const StepReport r = rules_.CheckAndAdjust(to);
            if (!r.accepted) continue;
            if (r.cleared) return true;  // a winning step is always seen
            moves_.push_back({to, HasMove() && StillConnected(), r.counted});
            rules_.Restore(before_);
        }
        return Take(skill, false);
    }

    bool MakeWarp(double skill) {
        for (int to = 0; to < level_.numNode; ++to) {
            if (!rules_.MakeSilverWarp(to).made) continue;
            moves_.push_back({to, HasMove() && StillConnected(), true});
            rules_.Restore(before_);
        }
        return Take(skill, true);
    }

    // Picks among the moves found: a mistake spotted is passed over while a better move exists.
    bool Take(double skill, bool warp) {
        if (moves_.empty()) return false;
        weights_.clear();
        for (const Move& m : moves_) {
            const bool avoided = !m.safe && rng_.Chance(skill);
            weights_.push_back(avoided ? 0.0 : m.counted ? 1.0 : kFreeStepWeight);
        }
        int pick = rng_.PickWeighted(weights_);
        if (pick < 0) pick = static_cast<int>(rng_.Below(static_cast<std::uint32_t>(moves_.size())));
        const int node = moves_[static_cast<std::size_t>(pick)].node;
        if (warp) return rules_.MakeSilverWarp(node).made;
        return rules_.CheckAndAdjust(node).accepted;
    }

    const LevelModel& level_;
    StrokeRules rules_;
    SeededRandom rng_;
    std::vector<std::vector<int>> around_;
    std::vector<std::pair<int, int>> pairs_;  // node pairs the level joins, a < b
    std::vector<int> odd_;
    StrokeState before_;
    std::vector<Move> moves_;
    std::vector<double> weights_;
};

}  // namespace

PlayerGrade GradeForPlayers(const LevelModel& level, const std::atomic<bool>* cancel) {
    PlayerGrade grade;
    Player player(level);
    double meanChance = 0.0;
    for (std::size_t kind = 0; kind < kPlayerSkills.size(); ++kind) {
        int tries = 0, clears = 0;
        while (tries < kTriesMost && (tries < kTriesFirst || clears < kClearsWanted) && !(cancel && *cancel)) {
            clears += player.Try(kPlayerSkills[kind]) ? 1 : 0;
            ++tries;
        }
        grade.clearChance[kind] = (clears + 0.5) / (tries + 1.0);
        meanChance += grade.clearChance[kind] / static_cast<double>(kPlayerSkills.size());
        grade.tries += tries;
    }
    grade.difficulty = 1.0 / meanChance;
    return grade;
}

}  // namespace ryn::levelgen

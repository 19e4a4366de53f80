// Simulated players on StrokeRules.
#include "levelgen/PlayerModel.h"

#include <algorithm>
#include <vector>

#include "levelgen/SeededRandom.h"
#include "linepuzzle/EdgeCode.h"
#include "linepuzzle/StrokeRules.h"

namespace ryn::levelgen {

namespace {

// Estimates how hard a level is by letting simulated players of several skills draw strokes on it
// and counting their clears. One StrokeRules object is both the game being played and the scratch
// board: Step and MakeWarp try each move on it, judge the position reached, restore the state, and
// Take then plays the chosen move for good. The generator starts from this fixed seed and runs on
// through all tries, so tries differ while a level's grade can be repeated.
constexpr std::uint32_t kSeed = 0x52594E50u;
constexpr int kTriesFirst = 40;    // per kind of player
constexpr int kTriesMost = 200;    // hard levels get more tries, so their figure is measured, not floored
constexpr int kClearsWanted = 12;  // per kind: enough clears for a steady figure
constexpr double kFreeStepWeight = 0.3;

bool Counts(int code) {
    return code == EdgeCode::Plain || code == EdgeCode::Double || code == EdgeCode::MagentaOpen ||
           code == EdgeCode::GreenArrow || code == EdgeCode::GreenReversed || code >= EdgeCode::PurpleOpen;
}

// Lines that can carry the stroke on, including those whose crossing does not count, such as
// orange.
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
        // Reads around_, so it has to follow the loop that fills it.
        StartingNodes();
    }

    bool Try(double skill) {
        rules_.Reset();
        rules_.StartStroke(PickStart(skill));
        // Free lines can be crossed again and again, so a stroke needs a limit: 10 edges and 6
        // nodes give 40 + 24 + 8 = 72 steps.
        const int limit = 4 * level_.numEdge + 4 * level_.numNode + 8;
        for (int step = 0; step < limit; ++step) {
            if (rules_.IsCleared()) return true;
            if (!Step(skill)) return false;
        }
        // The last step allowed may be the one that clears the level.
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
                // A double line takes two crossings, so it leaves the parity alone: one double and
                // one plain line make 3, which is odd.
                if (ab == EdgeCode::Double || ba == EdgeCode::Double) degree += 2;
                else if (Counts(ab) || Counts(ba)) degree += 1;
            }
            if (degree % 2 == 1) odd_.push_back(a);
        }
    }

    int PickStart(double skill) {
        // With any other number of odd nodes, skill gives no hint and the start is drawn from all
        // nodes.
        if (odd_.size() == 2 && rng_.Chance(skill)) return odd_[rng_.Below(2)];
        return static_cast<int>(rng_.Below(static_cast<std::uint32_t>(level_.numNode)));
    }

    // The lines still to draw all hang together with the node the stroke stands at.
    bool StillConnected() const {
        const int n = level_.numNode;
        // Room for 30 nodes, the most PlanLevel asks for; a level with more would overrun these
        // arrays and the queue.
        std::array<bool, 30> needed{}, reached{};
        bool any = false;
        for (int a = 0; a < n; ++a) {
            for (int b : around_[static_cast<std::size_t>(a)]) {
                if (Counts(rules_.LiveCell(a, b))) needed[static_cast<std::size_t>(a)] = needed[static_cast<std::size_t>(b)] = any = true;
            }
        }
        if (!any) return true;
        std::array<int, 30> queue{};
        int head = 0, tail = 0;
        const int cur = rules_.State().m_icurrent;
        queue[tail++] = cur;
        reached[static_cast<std::size_t>(cur)] = true;
        while (head < tail) {
            const int a = queue[head++];
            // Goes over all nodes instead of around_, which holds only the pairs joined at the
            // start, while a warp made during play may join others.
            for (int b = 0; b < n; ++b) {
                // Either direction is enough, so a one-way line joins both its ends here. The test
                // is therefore hopeful: it can pass a position that a one-way line has already
                // spoiled.
                if (reached[static_cast<std::size_t>(b)] || !(Links(rules_.LiveCell(a, b)) || Links(rules_.LiveCell(b, a)))) continue;
                reached[static_cast<std::size_t>(b)] = true;
                queue[tail++] = b;
            }
        }
        for (int a = 0; a < n; ++a) {
            if (needed[static_cast<std::size_t>(a)] && !reached[static_cast<std::size_t>(a)]) return false;
        }
        return true;
    }

    bool HasMove() {
        // A local copy, because before_ still holds the position before the move being tried,
        // which the caller restores afterwards.
        const StrokeState before = rules_.State();
        if (before.m_bmakewarp) return true;
        for (int to : around_[static_cast<std::size_t>(before.m_icurrent)]) {
            if (rules_.isAnyNeighborSelected(to)) {
                // Put back at once, since StillConnected looks at this same position next.
                rules_.Restore(before);
                return true;
            }
        }
        return false;
    }

    bool Step(double skill) {
        before_ = rules_.State();
        moves_.clear();
        if (before_.m_bmakewarp) return MakeWarp(skill);
        for (int to : around_[static_cast<std::size_t>(before_.m_icurrent)]) {
            const StepReport r = rules_.CheckAndAdjust(to);
            if (!r.accepted) continue;
            // Returns without restoring, so that Try finds the level cleared on its next check.
            if (r.cleared) return true;  // a winning step is always seen
            // Judged while the tried step is still in place; a move is safe when it leaves a
            // further move and keeps the remaining counted lines within reach.
            moves_.push_back({to, HasMove() && StillConnected(), r.counted});
            rules_.Restore(before_);
        }
        return Take(skill, false);
    }

    bool MakeWarp(double skill) {
        for (int to = 0; to < level_.numNode; ++to) {
            if (!rules_.MakeSilverWarp(to).made) continue;
            // Marked as counted to give each possible warp end the full weight in Take.
            moves_.push_back({to, HasMove() && StillConnected(), true});
            rules_.Restore(before_);
        }
        return Take(skill, true);
    }

    // Picks among the moves found: a mistake spotted is passed over while a better move exists.
    bool Take(double skill, bool warp) {
        // The stroke is stuck, which ends the try as a failure.
        if (moves_.empty()) return false;
        weights_.clear();
        for (const Move& m : moves_) {
            const bool avoided = !m.safe && rng_.Chance(skill);
            // Between a safe counted move and a safe free one the weights are 1.0 and 0.3, so the
            // counted one is taken about 77 times in 100.
            weights_.push_back(avoided ? 0.0 : m.counted ? 1.0 : kFreeStepWeight);
        }
        int pick = rng_.PickWeighted(weights_);
        // When each move was a mistake that got spotted, no weight is left and one of them is
        // drawn evenly.
        if (pick < 0) pick = static_cast<int>(rng_.Below(static_cast<std::uint32_t>(moves_.size())));
        const int node = moves_[static_cast<std::size_t>(pick)].node;
        // The trial was rolled back, so the chosen move has to be played again.
        if (warp) return rules_.MakeSilverWarp(node).made;
        return rules_.CheckAndAdjust(node).accepted;
    }

    // Held by reference: the level must outlive the player.
    const LevelModel& level_;
    StrokeRules rules_;
    SeededRandom rng_;
    std::vector<std::vector<int>> around_;
    std::vector<int> odd_;
    StrokeState before_;
    std::vector<Move> moves_;
    std::vector<double> weights_;
};

}  // namespace

PlayerGrade GradeForPlayers(const LevelModel& level) {
    PlayerGrade grade;
    Player player(level);
    double meanChance = 0.0;
    for (std::size_t kind = 0; kind < kPlayerSkills.size(); ++kind) {
        int tries = 0, clears = 0;
        // At least 40 tries, then more until 12 clears are in or 200 tries are spent.
        while (tries < kTriesMost && (tries < kTriesFirst || clears < kClearsWanted)) {
            clears += player.Try(kPlayerSkills[kind]) ? 1 : 0;
            ++tries;
        }
        // The added half keeps the chance above 0 and below 1, so the division below is defined:
        // no clear in 200 tries gives 0.5 / 201, about 0.0025, and 40 in 40 gives 40.5 / 41, about
        // 0.99.
        grade.clearChance[kind] = (clears + 0.5) / (tries + 1.0);
        meanChance += grade.clearChance[kind] / static_cast<double>(kPlayerSkills.size());
        grade.tries += tries;
    }
    // The inverse of the mean over the skills: a mean chance of 0.25 gives a difficulty of 4.
    grade.difficulty = 1.0 / meanChance;
    return grade;
}

}  // namespace ryn::levelgen

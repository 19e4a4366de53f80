// Simulated players on the game's block rules.
#include "zelgen/BlockPlayers.h"

#include <vector>

#include "levelgen/SeededRandom.h"
#include "zelgen/PlacementBoard.h"

namespace ryn::zelgen {

namespace {

using levelgen::SeededRandom;

constexpr std::uint32_t kPlayerSeed = 0x5A454C50u;
constexpr int kTriesFirst = 32;  // per kind of player
constexpr int kTriesMost = 160;
constexpr int kClearsWanted = 10;  // per kind

class Players final {
public:
    explicit Players(const ZelLevel& level) : board_(level), rng_(kPlayerSeed) {}

    bool Try(double skill) {
        board_.Reset();
        while (!board_.AllDown()) {
            board_.Options(options_);
            const BlockOptions* chosen = ChooseBlock(skill);
            if (chosen == nullptr) return false;
            board_.Place(chosen->block, ChoosePosition(*chosen, skill));
        }
        return board_.Cleared();
    }

private:
    // The most constrained block when the player looks (none when some block has no safe place),
    // else any block that fits somewhere; none when nothing fits.
    const BlockOptions* ChooseBlock(double skill) {
        if (rng_.Chance(skill)) {
            const BlockOptions* fewest = nullptr;
            for (const BlockOptions& o : options_) {
                if (o.safeCount == 0) return nullptr;
                if (fewest == nullptr || o.safeCount < fewest->safeCount) fewest = &o;
            }
            return fewest;
        }
        placeable_.clear();
        for (const BlockOptions& o : options_) {
            if (!o.fitting.empty()) placeable_.push_back(&o);
        }
        if (placeable_.empty()) return nullptr;
        return placeable_[rng_.Below(static_cast<std::uint32_t>(placeable_.size()))];
    }

    // Uniform among the positions whose mistake, if any, goes unspotted. Each position's look is
    // drawn only once it comes up, which keeps that distribution.
    Placement ChoosePosition(const BlockOptions& o, double skill) {
        open_.clear();
        for (std::size_t k = 0; k < o.fitting.size(); ++k) open_.push_back(k);
        while (!open_.empty()) {
            const std::size_t i = rng_.Below(static_cast<std::uint32_t>(open_.size()));
            if (o.safe[open_[i]] || !rng_.Chance(skill)) return o.fitting[open_[i]];
            open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return o.fitting[rng_.Below(static_cast<std::uint32_t>(o.fitting.size()))];
    }

    PlacementBoard board_;
    SeededRandom rng_;
    std::vector<BlockOptions> options_;
    std::vector<const BlockOptions*> placeable_;
    std::vector<std::size_t> open_;
};

}  // namespace

BlockPlayerGrade GradeForBlockPlayers(const ZelLevel& level) {
    BlockPlayerGrade grade;
    Players players(level);
    double meanChance = 0.0;
    for (double skill : kBlockPlayerSkills) {
        int tries = 0, clears = 0;
        while (tries < kTriesMost && (tries < kTriesFirst || clears < kClearsWanted)) {
            clears += players.Try(skill) ? 1 : 0;
            ++tries;
        }
        meanChance += (clears + 0.5) / (tries + 1.0) / static_cast<double>(kBlockPlayerSkills.size());
        grade.tries += tries;
    }
    grade.difficulty = 1.0 / meanChance;
    return grade;
}

}  // namespace ryn::zelgen

// Weighted walks along the solutions.
#include "zelgen/RandomPlacements.h"

#include <algorithm>
#include <vector>

#include "levelgen/SeededRandom.h"
#include "zelgen/PlacementBoard.h"
#include "zelgen/ZelSolver.h"

namespace ryn::zelgen {

namespace {

constexpr std::uint32_t kSeed = 0x5A454C55u;
// Solutions kept for the walks; shipped levels have a few dozen at most.
constexpr std::uint64_t kMostSolutions = 100'000;

// A block of one kind at one position: which block of the kind it is does not matter.
struct Move {
    int kind;
    Placement at;
    bool operator==(const Move& o) const { return kind == o.kind && at.row == o.at.row && at.column == o.at.column; }
};

class Walker final {
public:
    explicit Walker(const ZelLevel& level) : board_(level), kinds_(BlockKinds(level)), rng_(kSeed) {
        const SolveResult solved = Solve(level, kMostSolutions, true);
        for (const std::vector<Placement>& arrangement : solved.arrangements) {
            std::vector<Move> moves;
            for (std::size_t b = 0; b < arrangement.size(); ++b) moves.push_back({kinds_[b], arrangement[b]});
            solutions_.push_back(std::move(moves));
        }
    }

    double Walk() {
        if (solutions_.empty()) return 0.0;
        board_.Reset();
        std::vector<std::vector<Move>> open = solutions_;  // per solution still possible, its moves not yet made
        double weight = 1.0;
        while (!board_.AllDown()) {
            good_.clear();
            for (const std::vector<Move>& moves : open) {
                for (const Move& m : moves) {
                    if (std::find(good_.begin(), good_.end(), m) == good_.end()) good_.push_back(m);
                }
            }
            // Each block of a kind left is a move of its own, as the player sees them.
            weights_.clear();
            double good = 0.0;
            for (const Move& m : good_) {
                weights_.push_back(static_cast<double>(Left(m.kind)));
                good += weights_.back();
            }
            weight *= good / board_.FittingPlacements();
            const Move m = good_[static_cast<std::size_t>(rng_.PickWeighted(weights_))];
            board_.Place(FirstLeftOf(m.kind), m.at);
            std::erase_if(open, [&](std::vector<Move>& moves) {
                const auto it = std::find(moves.begin(), moves.end(), m);
                if (it == moves.end()) return true;
                moves.erase(it);
                return false;
            });
        }
        return board_.Cleared() ? weight : 0.0;
    }

private:
    int Left(int kind) const {
        return static_cast<int>(std::count_if(board_.Left().begin(), board_.Left().end(),
                                              [&](int b) { return kinds_[static_cast<std::size_t>(b)] == kind; }));
    }
    int FirstLeftOf(int kind) const {
        return *std::find_if(board_.Left().begin(), board_.Left().end(),
                             [&](int b) { return kinds_[static_cast<std::size_t>(b)] == kind; });
    }

    PlacementBoard board_;
    std::vector<int> kinds_;
    levelgen::SeededRandom rng_;
    std::vector<std::vector<Move>> solutions_;
    std::vector<Move> good_;
    std::vector<double> weights_;
};

}  // namespace

double RandomPlacementsClear(const ZelLevel& level) {
    Walker walker(level);
    double sum = 0.0;
    for (int w = 0; w < kRandomPlacementWalks; ++w) sum += walker.Walk();
    return sum / kRandomPlacementWalks;
}

}  // namespace ryn::zelgen

// Depth-first search for clearing strokes over the game's own StrokeRules: every start node, every
// step the rules accept, the warp target while the stroke waits at the warp maker. With pruning it
// skips states it has met before and cuts off states that can no longer clear; it can count
// solutions up to a cap and reports how many states it entered (its effort).
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "levelgen/ClearBound.h"
#include "levelgen/PairCells.h"
#include "levelgen/SolveResult.h"
#include "levelgen/SolverOptions.h"
#include "levelgen/StateKey.h"
#include "linepuzzle/LevelModel.h"
#include "linepuzzle/StrokeRules.h"
#include "linepuzzle/StrokeState.h"

namespace ryn::levelgen {

class Solver final {
public:
    // The level must outlive the solver.
    Solver(const LevelModel& level, SolverOptions options);

    SolveResult Solve();

private:
    // Solutions counted below a state, and the shallowest depth of the current stroke that its
    // search ran into (kNoDepth when none): a count that leaned on the stroke above is not stored.
    struct Outcome {
        std::size_t count = 0;
        int low = kNoDepth;
    };
    static constexpr int kNoDepth = 1 << 30;

    bool Stopped() const;
    Outcome Explore(int depth);
    Outcome Enter(int depth);
    Outcome EnterCounting(int depth, std::uint64_t key);
    bool TryMove(std::int32_t node, bool& cleared);
    void NoteClear();

    const LevelModel* level_;
    SolverOptions options_;
    PairCells cells_;
    StateKey key_;
    ClearBound bound_;
    StrokeRules rules_;
    std::vector<StrokeState> snapshots_;  // one per depth, reused so branching does not allocate
    std::unordered_set<std::uint64_t> seen_;                // pruning, finding one solution
    std::unordered_map<std::uint64_t, std::size_t> memo_;   // pruning, counting: solutions below a state
    std::unordered_map<std::uint64_t, int> onStroke_;       // states of the current stroke, by depth
    SolveResult result_;
};

}  // namespace ryn::levelgen

// Depth-first search for clearing strokes over the game's own StrokeRules: every start node (or a
// stroke in progress), every step the rules accept, the warp target while the stroke waits at the
// warp maker. With pruning it skips states it has met before and cuts off states that can no longer
// clear; it can count solutions up to a cap and reports how many states it entered (its effort).
// A stroke never repeats a state: free orange lines would otherwise let it loop for ever.
#pragma once

#include <cstdint>
#include <vector>

#include "linerules/LevelModel.h"
#include "linerules/StrokeRules.h"
#include "linerules/StrokeState.h"
#include "linesolver/ClearBound.h"
#include "linesolver/KeyTable.h"
#include "linesolver/PairCells.h"
#include "linesolver/SolveResult.h"
#include "linesolver/SolverOptions.h"
#include "linesolver/StateKey.h"

namespace ryn {

class Solver final {
public:
    // The level must outlive the solver.
    Solver(const LevelModel& level, SolverOptions options);

    // Strokes from every start node.
    SolveResult Solve();
    // Strokes that go on from `stroke`, a rule state of this level (a live stroke's StrokeRules::State()).
    // Without a stroke it searches from every start node; a cleared stroke is its own one solution.
    // The states the stroke passed through before are not held against its continuations.
    SolveResult SolveFrom(const StrokeState& stroke);

private:
    void Begin();
    SolveResult Finish();
    bool Stopped() const;
    std::size_t Enter(int depth, std::uint64_t run);
    std::size_t Explore(int depth, std::uint64_t run);
    bool TryMove(std::int32_t node, bool& cleared);
    void NoteClear();

    const LevelModel* level_;
    SolverOptions options_;
    PairCells cells_;
    StateKey key_;
    ClearBound bound_;
    StrokeRules rules_;
    std::vector<StrokeState> snapshots_;   // one per depth, reused so branching does not allocate
    KeyTable<bool> seen_;                  // pruning, finding one solution
    KeyTable<std::size_t> memo_;           // pruning, counting: solutions below a state
    std::vector<std::uint64_t> onStroke_;  // states of the current stroke, a short list
    SolveResult result_;
};

}  // namespace ryn

// The solver's pruning test: can the stroke still reach the level's edge count from this state?
// It over-estimates what is still possible (every line that could ever open counts as usable), so
// it never cuts off a real solution:
//  - the crossings still needed must fit into the lines the stroke can still reach;
//  - when every one of those crossings is needed, an ordinary node (no special element touching it)
//    with an odd number of crossings left must be where the stroke ends, so at most one such node
//    other than the current one may exist.
#pragma once

#include <array>
#include <cstdint>

#include "levelgen/PairCells.h"
#include "linepuzzle/LevelModel.h"
#include "linepuzzle/StrokeState.h"

namespace ryn::levelgen {

class ClearBound final {
public:
    ClearBound(const LevelModel& level, const PairCells& cells);

    bool CanStillClear(const StrokeState& state) const;

private:
    using CrossingCounts = std::array<int, kMaxNode>;  // crossings left at each node

    std::uint32_t Reachable(const StrokeState& state) const;
    int ReachableCapacity(const StrokeState& state, std::uint32_t reach, std::uint32_t& impure,
                          CrossingCounts& crossingsLeft) const;
    bool ParityAllows(const StrokeState& state, std::uint32_t impure, const CrossingCounts& crossingsLeft) const;

    const LevelModel* level_;
    const PairCells* cells_;
    std::uint32_t specialNodes_ = 0;  // nodes where a jump, a turn, a swap or a counter can act
};

}  // namespace ryn::levelgen

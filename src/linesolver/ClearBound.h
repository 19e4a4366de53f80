// The solver's pruning test: can the stroke still reach the level's edge count from this state?
// It over-estimates what is still possible (every line that could ever open counts as usable), so
// it never cuts off a real solution:
//  - the crossings still needed must fit into the lines the stroke can still reach;
//  - when every one of those crossings is needed, each node must be left as often as it is entered,
//    except where the stroke ends: a node whose one-way lines and remaining crossings cannot balance
//    must be that end, and there is only one. The two warp nodes count as one node (arriving at one
//    leaves from the other), as do the warp maker and its far end once the warp is made; nodes on a
//    free orange line or on the magenta node's pair of lines are not judged.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "linerules/LevelModel.h"
#include "linerules/StrokeState.h"
#include "linesolver/PairCells.h"

namespace ryn {

class ClearBound final {
public:
    ClearBound(const LevelModel& level, const PairCells& cells);

    // Not const: it works in scratch storage kept between calls, so a state costs no allocation.
    bool CanStillClear(const StrokeState& state);

    // How a pair of live cells can still be used, whatever the special elements do to it later.
    enum class PairUse : std::uint8_t { Dead, Link, Forward, Backward, BothWays };
    struct PairState {
        PairUse use = PairUse::Dead;
        std::uint8_t capacity = 0;  // counted crossings it can still give
        bool magenta = false;       // one of the magenta node's two lines: one crossing between them
        bool orange = false;        // free: crossed any number of times
    };
    using PairStates = std::vector<PairState>;  // one per pair of PairCells, in its order

private:
    // Crossings left at each node, by how they may run.
    struct NodeFlow {
        std::array<int, kMaxNode> in{};    // one-way lines into the node
        std::array<int, kMaxNode> out{};   // one-way lines out of it
        std::array<int, kMaxNode> free{};  // lines that may be crossed either way
        std::uint32_t unjudged = 0;        // nodes whose balance is not judged
    };

    using NodeSets = std::array<std::uint32_t, kMaxNode>;
    std::uint32_t Reachable(const StrokeState& state, NodeSets next) const;
    std::int32_t Merged(const StrokeState& state, std::int32_t node) const;
    int ReachableCapacity(const StrokeState& state, const PairStates& pairs, std::uint32_t reach, NodeFlow& flow) const;
    bool BalanceAllows(const StrokeState& state, const NodeFlow& flow) const;

    const LevelModel* level_;
    const PairCells* cells_;
    PairStates pairs_;
};

}  // namespace ryn

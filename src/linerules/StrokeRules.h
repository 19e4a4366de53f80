// The rules of the one-stroke line puzzle on a live copy of a level's matrix: the move check, a step
// with its arrival rules, warp making, undo and reset. Plain C++ with no engine: the play scene,
// the level generator, the solver and the replay tool all drive this same class.
#pragma once

#include <cstdint>

#include "linerules/LevelModel.h"
#include "linerules/NodeType.h"
#include "linerules/ResetReport.h"
#include "linerules/StepReport.h"
#include "linerules/StrokeState.h"
#include "linerules/UndoReport.h"
#include "linerules/WarpReport.h"

namespace ryn {

class StrokeRules final {
public:
    // The level is read, never written, and must outlive the rules. Starts idle on a fresh live matrix.
    explicit StrokeRules(const LevelModel& level);

    // Copies the level matrix into the live matrix.
    void SetEdgeArray();
    // Back to idle: live matrix from the level, counters zero, stroke and history empty, no warp made.
    ResetReport Reset();

    // Begins the stroke at `node` (not an arrival: no arrival rule runs). Refused when a stroke exists
    // or the node is not one of the level's.
    bool StartStroke(std::int32_t node);
    // The move check alone: from m_icurrent to `node`, changing the live cells and recording the step
    // when allowed; m_inext is `node`, or -1 when refused. CheckAndAdjust is the full step.
    bool isAnyNeighborSelected(std::int32_t node);
    // Whether the move check would allow the step to `node`, changing nothing.
    bool AcceptsStep(std::int32_t node) const;
    // One step: move check, counting, arrival rules (warp pair, warp maker, green arrow, magenta,
    // purple), the segment to draw and the clear test.
    StepReport CheckAndAdjust(std::int32_t node);
    // Makes the warp from the warp maker to `node` while the stroke waits there for a target.
    WarpReport MakeSilverWarp(std::int32_t node);
    // Takes back the last step; taking back the first step resets.
    UndoReport Undo();

    bool IsCleared() const { return state_.m_ididNumEdge == level_->numEdge; }
    bool HasStroke() const { return !state_.m_vsolve.empty(); }
    std::int32_t LiveCell(std::int32_t row, std::int32_t col) const { return CellOf(state_.Edge, row, col); }
    NODE_TYPE NodeTypeOf(std::int32_t node) const;

    // Read-only view of everything a stroke changes; copy it to snapshot, hand it back to restore.
    const StrokeState& State() const { return state_; }
    void Restore(const StrokeState& snapshot) { state_ = snapshot; }
    const LevelModel& Level() const { return *level_; }

private:
    void SetLive(std::int32_t row, std::int32_t col, std::int32_t value);
    void ApplyReverseCell(std::int32_t cur, std::int32_t node, MoveAction& m);
    void ClearMagentaEdges();
    void ApplyArrival(StepReport& report);
    bool ReverseGreenArrow();
    bool SwapMagentaMarks();
    bool LowerPurple();
    StrokeSegment SegmentOfLastStep() const;
    bool LiveRowEmpty(std::int32_t node) const;
    std::int32_t UndoFromNode(std::int32_t n) const;
    void UnmakeWarp(UndoReport& report);
    void UndoArrival(std::int32_t from, std::int32_t to, std::int32_t n, const MoveAction& m, UndoReport& report);
    bool RaisePurpleBack(std::int32_t from);

    const LevelModel* level_;
    StrokeState state_;
};

}  // namespace ryn

// The stroke rules: move check, step with arrival rules, warp making, undo and reset.
#include "linerules/StrokeRules.h"

#include <utility>

#include "linerules/EdgeCode.h"
#include "linerules/StepEntry.h"

namespace ryn {

namespace {

// A warp node carries the stroke on only when the level holds both ends of the pair.
std::int32_t WarpPartner(const LevelModel& level, std::int32_t node) {
    if (!IsNodeIndex(level.warp1) || !IsNodeIndex(level.warp2)) return -1;
    if (node == level.warp1) return level.warp2;
    if (node == level.warp2) return level.warp1;
    return -1;
}

}  // namespace

StrokeRules::StrokeRules(const LevelModel& level) : level_(&level) { Reset(); }

void StrokeRules::SetEdgeArray() { state_.Edge = level_->Edge; }

ResetReport StrokeRules::Reset() {
    // The far end is read before it is cleared below, so the caller learns which node to redraw.
    ResetReport report{state_.warpmakerdest};
    SetEdgeArray();
    state_.purple0undonum = 0;
    state_.m_bmakewarp = false;
    state_.m_ididNumWarpmade = -1;
    state_.m_icurrent = -1;
    state_.m_inext = -1;
    state_.m_ididNumEdge = 0;
    state_.m_ididNumSolve = 0;
    state_.warpmakerdest = -1;
    // Filling with BLUE first covers a node list shorter than the array. Copying the level's types
    // then also turns a made warp's SILVER end back.
    state_.nodeTypes.fill(NODE_TYPE::BLUE);
    for (std::size_t i = 0; i < level_->nodeList.size() && i < state_.nodeTypes.size(); ++i) {
        state_.nodeTypes[i] = level_->nodeList[i].type;
    }
    state_.m_vsolve.clear();  // clear keeps the capacity: no allocation on the next stroke
    state_.m_vhistory_action.clear();
    return report;
}

NODE_TYPE StrokeRules::NodeTypeOf(std::int32_t node) const {
    return IsNodeIndex(node) ? state_.nodeTypes[node] : NODE_TYPE::BLUE;
}

// A write to a cell outside the matrix is dropped, so callers can pass a level's special node
// numbers without checking them first.
void StrokeRules::SetLive(std::int32_t row, std::int32_t col, std::int32_t value) {
    if (IsNodeIndex(row) && IsNodeIndex(col)) state_.Edge[row].column[col] = value;
}

// The start node gets a stroke entry but no history entry and no step count. From here on m_vsolve
// holds one entry more than m_ididNumSolve, so m_vsolve[m_ididNumSolve] is the last entry; Undo
// depends on that.
bool StrokeRules::StartStroke(std::int32_t node) {
    if (HasStroke() || node < 0 || node >= level_->numNode) return false;
    state_.m_icurrent = node;
    state_.m_vsolve.push_back(node);
    return true;
}

// Clears only the two cells leading out of the magenta node. The step's MoveAction covers just the
// crossed edge, so UndoArrival has to put the other edge's cell back itself.
void StrokeRules::ClearMagentaEdges() {
    SetLive(level_->magentasrc, level_->magentao, EdgeCode::None);
    SetLive(level_->magentasrc, level_->magentax, EdgeCode::None);
}

// Uses up the way back after a step over a plain or double cell and records its change in m. For
// any other code in the reverse cell, both the cell and m are left as they are.
void StrokeRules::ApplyReverseCell(std::int32_t cur, std::int32_t node, MoveAction& m) {
    const std::int32_t b = LiveCell(node, cur);
    if (b == EdgeCode::Plain || b == EdgeCode::Double) {
        SetLive(node, cur, b - 1);
        m.next_current = -1;
    } else if (b == EdgeCode::MagentaOpen) {
        SetLive(node, cur, EdgeCode::None);
        ClearMagentaEdges();
        m.next_current = -EdgeCode::MagentaOpen;
    } else if (b == EdgeCode::GreenReversed) {
        SetLive(node, cur, EdgeCode::None);
        m.next_current = -EdgeCode::GreenReversed;
    }
}

// Cells are directed: only the one from the stroke's node to the target decides, so an edge can be
// open one way and shut the other. Idle state has no current node and refuses every target.
bool StrokeRules::AcceptsStep(std::int32_t node) const {
    const std::int32_t cur = state_.m_icurrent;
    // A step onto the node the stroke is at would use one cell as both of its cells.
    if (!IsNodeIndex(cur) || node < 0 || node >= level_->numNode || node == cur) return false;
    switch (LiveCell(cur, node)) {
        case EdgeCode::Plain:
        case EdgeCode::Double:
        case EdgeCode::MagentaOpen:
        case EdgeCode::GreenArrow:
        case EdgeCode::Orange:
        case EdgeCode::PurpleOpen: return true;
        default: return false;
    }
}

// Lowers the crossed cells and records in a MoveAction how much each one changed, as negative
// numbers, so that Undo can subtract them again. It neither moves m_icurrent nor counts the step;
// CheckAndAdjust does both.
bool StrokeRules::isAnyNeighborSelected(std::int32_t node) {
    const std::int32_t cur = state_.m_icurrent;
    state_.m_inext = -1;
    if (!AcceptsStep(node)) return false;
    const std::int32_t a = LiveCell(cur, node);
    MoveAction m;
    switch (a) {
        case EdgeCode::Plain:
        case EdgeCode::Double:
            SetLive(cur, node, a - 1);
            m.current_next = -1;
            ApplyReverseCell(cur, node, m);
            break;
        case EdgeCode::MagentaOpen:
            SetLive(cur, node, EdgeCode::None);
            SetLive(node, cur, EdgeCode::None);
            ClearMagentaEdges();
            // The way back over an open magenta edge is recorded as losing 1, which Undo adds
            // again.
            m = {-EdgeCode::MagentaOpen, -1};
            break;
        case EdgeCode::GreenArrow:
            SetLive(cur, node, EdgeCode::None);
            m = {-EdgeCode::GreenArrow, 0};
            break;
        // An orange edge loses nothing and can be crossed again and again; its history entry only
        // keeps the list in step.
        case EdgeCode::Orange: break;
        case EdgeCode::PurpleOpen:
            SetLive(cur, node, EdgeCode::None);
            SetLive(node, cur, EdgeCode::None);
            m = {-EdgeCode::PurpleOpen, -EdgeCode::PurpleOpen};
            break;
        default: return false;
    }
    // Read after the cell was lowered: a double edge crossed for the first time still has
    // something left, so a step to node 7 is recorded as 107; the second crossing records 7.
    const bool keptOne = (a == EdgeCode::Plain || a == EdgeCode::Double) && LiveCell(cur, node) > 0;
    state_.m_vsolve.push_back(node + (keptOne ? StepEntry::DoubleKeptMark : 0));
    state_.m_vhistory_action.push_back(m);
    state_.m_inext = node;
    return true;
}

// Runs one step in a fixed order: the move check changes the cells, the step is counted, the
// stroke moves, and the arrival rules may move it further. The stroke list keeps the node first
// arrived at, so SegmentOfLastStep and UndoFromNode work the jumps out again.
StepReport StrokeRules::CheckAndAdjust(std::int32_t node) {
    StepReport report;
    state_.m_bmakewarp = false;
    if (!isAnyNeighborSelected(node)) {
        report.current = state_.m_icurrent;
        return report;
    }
    report.accepted = true;
    report.entry = state_.m_vsolve.back();
    // This must be read before m_icurrent moves. The move check leaves an orange cell as it was,
    // so it can still be recognised after the step.
    if (LiveCell(state_.m_icurrent, state_.m_inext) != EdgeCode::Orange) {
        ++state_.m_ididNumEdge;
        report.counted = true;
    }
    ++state_.m_ididNumSolve;
    state_.m_icurrent = state_.m_inext;
    ApplyArrival(report);
    report.segment = SegmentOfLastStep();
    report.cleared = IsCleared();
    report.current = state_.m_icurrent;
    return report;
}

// Arrival rules on the node after the jumps, in order: warp pair, warp maker, green, magenta, purple.
void StrokeRules::ApplyArrival(StepReport& report) {
    const LevelModel& lv = *level_;
    // A reference, so each jump below moves the stroke itself and the later tests see the node it
    // was carried to, not the one it stepped on.
    std::int32_t& cur = state_.m_icurrent;
    if (const std::int32_t partner = WarpPartner(lv, cur); partner != -1) {
        cur = partner;
        report.warpedToPartner = true;
    }
    // This runs after the warp pair, so a partner that is the warp maker or the made warp's far
    // end carries the stroke on once more.
    if (cur == lv.warpmakersrc) {
        if (state_.warpmakerdest == -1) {
            state_.m_bmakewarp = true;
            report.awaitingWarpTarget = true;
        } else {
            cur = state_.warpmakerdest;
            report.movedThroughMadeWarp = true;
        }
    } else if (cur == state_.warpmakerdest) {
        cur = lv.warpmakersrc;
        report.movedThroughMadeWarp = true;
    }
    if (cur == lv.greensrc) report.arrowReversed = ReverseGreenArrow();
    if (cur == lv.magentasrc) report.marksSwapped = SwapMagentaMarks();
    if (cur == lv.purplesrc) {
        report.purpleLowered = LowerPurple();
        report.purpleUnchanged = !report.purpleLowered;
    }
}

// An arrival on the purple node lowers its counter; one at 0 is counted instead, so that undoing
// it raises nothing.
bool StrokeRules::LowerPurple() {
    const LevelModel& lv = *level_;
    // Two arrivals with the line already open leave purple0undonum at 2, and undoing both brings
    // it to 0 with the line untouched.
    if (LiveCell(lv.purplesrc, lv.purpledest) <= EdgeCode::PurpleOpen) {
        ++state_.purple0undonum;
        return false;
    }
    SetLive(lv.purplesrc, lv.purpledest, LiveCell(lv.purplesrc, lv.purpledest) - 1);
    SetLive(lv.purpledest, lv.purplesrc, LiveCell(lv.purpledest, lv.purplesrc) - 1);
    return true;
}

// Turning twice gives the first state again, so arrival and undo share this. Once the arrow has
// been crossed its cell holds neither code and nothing turns.
bool StrokeRules::ReverseGreenArrow() {
    const LevelModel& lv = *level_;
    const std::int32_t v = LiveCell(lv.greensrc, lv.greendest);
    if (v == EdgeCode::GreenArrow) {
        SetLive(lv.greensrc, lv.greendest, EdgeCode::GreenReversed);
        // The reversed arrow is entered from its far end as a plain edge; ApplyReverseCell then
        // clears the arrow's own cell.
        SetLive(lv.greendest, lv.greensrc, EdgeCode::Plain);
        return true;
    }
    if (v == EdgeCode::GreenReversed) {
        SetLive(lv.greensrc, lv.greendest, EdgeCode::GreenArrow);
        SetLive(lv.greendest, lv.greensrc, EdgeCode::None);
        return true;
    }
    return false;
}

// Its own inverse, used by both arrival and undo. Only the codes in the matrix change places:
// magentao and magentax go on naming the same nodes, so the live cells tell which edge is open.
// After an open crossing has cleared the cells, nothing is swapped.
bool StrokeRules::SwapMagentaMarks() {
    const LevelModel& lv = *level_;
    const std::int32_t v = LiveCell(lv.magentasrc, lv.magentao);
    if (v != EdgeCode::MagentaOpen && v != EdgeCode::MagentaClosed) return false;
    // The swaps below index the matrix directly, without the range check that SetLive makes.
    if (!IsNodeIndex(lv.magentax)) return false;  // a magenta node without a second edge has nothing to swap
    auto& e = state_.Edge;
    std::swap(e[lv.magentasrc].column[lv.magentao], e[lv.magentasrc].column[lv.magentax]);
    // The ways back from the two far ends change places along with the marks.
    std::swap(e[lv.magentao].column[lv.magentasrc], e[lv.magentax].column[lv.magentasrc]);
    return true;
}

// The stroke has already moved on, so the line's start is worked out from the entry before the
// last, with the jumps that followed it. Needs at least two entries, which an accepted step
// guarantees.
StrokeSegment StrokeRules::SegmentOfLastStep() const {
    const LevelModel& lv = *level_;
    const auto& s = state_.m_vsolve;
    const std::size_t count = s.size();
    StrokeSegment seg;
    std::int32_t current = s[count - 2];
    std::int32_t next = s[count - 1];
    if (next >= StepEntry::DoubleKeptMark) {
        next -= StepEntry::DoubleKeptMark;
        seg.kind = SegmentKind::DoubleKept;
    }
    if (current >= StepEntry::WarpMadeMark) current = s[count - 3];
    if (current >= StepEntry::DoubleKeptMark) current -= StepEntry::DoubleKeptMark;
    // With two entries the line begins at the start node, which was not an arrival and so took no
    // warp jump.
    if (count != 2) {
        if (const std::int32_t partner = WarpPartner(lv, current); partner != -1) current = partner;
    }
    if (current == lv.warpmakersrc && state_.warpmakerdest != -1) {
        current = state_.warpmakerdest;
    } else if (current == state_.warpmakerdest) {
        current = lv.warpmakersrc;
    }
    if (LiveCell(current, next) == EdgeCode::Orange) seg.kind = SegmentKind::Orange;
    seg.from = current;
    seg.to = next;
    return seg;
}

// The checks run in order and stop at the first refusal, before anything changes, so the stroke
// goes on waiting and another target can be offered. The range check has to precede the lookup in
// nodeTypes. Success moves the stroke without arrival rules and without adding to the edge count.
WarpReport StrokeRules::MakeSilverWarp(std::int32_t node) {
    const LevelModel& lv = *level_;
    WarpReport report;
    report.node = node;
    if (!state_.m_bmakewarp) {
        report.refusal = WarpRefusal::NotAwaiting;
    } else if (node < 0 || node >= lv.numNode) {
        report.refusal = WarpRefusal::NotANode;
    } else if (state_.nodeTypes[node] != NODE_TYPE::BLUE) {
        report.refusal = WarpRefusal::NotBlue;
    } else if (LiveRowEmpty(node)) {
        report.refusal = WarpRefusal::NoEdgeLeft;
    } else if (lv.GetEdge(lv.warpmakersrc, node) != 0 || lv.GetEdge(node, lv.warpmakersrc) != 0) {
        report.refusal = WarpRefusal::NeighbourOfMaker;
    }
    if (report.refusal != WarpRefusal::None) return report;

    state_.warpmakerdest = node;
    SetLive(lv.warpmakersrc, node, EdgeCode::MadeWarpLink);
    SetLive(node, lv.warpmakersrc, EdgeCode::MadeWarpLink);
    state_.m_icurrent = node;
    // Both cells were 0 in the level, so the link's code is also the amount they rose by, and
    // Undo's subtraction brings them back to 0.
    state_.m_vhistory_action.push_back({EdgeCode::MadeWarpLink, EdgeCode::MadeWarpLink});
    state_.m_vsolve.push_back(node + StepEntry::WarpMadeMark);
    state_.m_bmakewarp = false;
    ++state_.m_ididNumSolve;
    // Set after the count goes up, so it is the index of the warp's entry: with entries 4, 2, 1007
    // it is 2. UndoFromNode compares step numbers with it.
    state_.m_ididNumWarpmade = state_.m_ididNumSolve;
    state_.nodeTypes[node] = NODE_TYPE::SILVER;
    report.made = true;
    return report;
}

// Looks only at cells leading out of the node; edges that can only be entered do not help the
// stroke leave.
bool StrokeRules::LiveRowEmpty(std::int32_t node) const {
    for (std::int32_t c = 0; c < level_->numNode; ++c) {
        if (LiveCell(node, c) != 0) return false;
    }
    return true;
}

// The node the step being undone left from: its entry is where it arrived, before any jump on.
// An entry that made the warp is where the stroke was put, not an arrival, so no warp-pair jump
// followed it (taking the jump there would restore the cells of an edge the step never used).
std::int32_t StrokeRules::UndoFromNode(std::int32_t n) const {
    const LevelModel& lv = *level_;
    const std::int32_t entry = state_.m_vsolve[n - 1];
    std::int32_t from = StepEntry::Decode(entry);
    if (n != 1 && entry < StepEntry::WarpMadeMark) {
        if (const std::int32_t partner = WarpPartner(lv, from); partner != -1) from = partner;
    }
    // Only arrivals after the warp was made jumped through it. If its entry is at index 2, step 3
    // left from the far end itself and needs no change, while step 4 left from wherever entry 3
    // was carried.
    if (state_.m_ididNumWarpmade != -1 && state_.m_ididNumWarpmade + 1 < n) {
        if (from == lv.warpmakersrc) {
            from = state_.warpmakerdest;
        } else if (from == state_.warpmakerdest) {
            from = lv.warpmakersrc;
        }
    }
    return from;
}

// Reverses the last step: finds its two nodes, subtracts the recorded cell changes, undoes the
// arrival effects, then drops the entry from both lists. With only a start node placed there is no
// step to take back, but the start is cleared too.
UndoReport StrokeRules::Undo() {
    UndoReport report;
    const std::int32_t n = state_.m_ididNumSolve;
    if (n < 1) {
        Reset();
        report.reset = true;
        return report;
    }
    // This must come before UnmakeWarp, which sets the flag again.
    state_.m_bmakewarp = false;
    std::int32_t to = state_.m_vsolve[n];
    const bool warpMaking = to >= StepEntry::WarpMadeMark;
    if (warpMaking) {
        UnmakeWarp(report);
        to -= StepEntry::WarpMadeMark;
    } else {
        to = StepEntry::Decode(to);
    }
    const std::int32_t from = UndoFromNode(n);
    const MoveAction m = state_.m_vhistory_action[n - 1];
    // Recorded losses are negative, so subtracting them raises the cells: a -1 puts one crossing
    // back.
    SetLive(from, to, LiveCell(from, to) - m.current_next);
    SetLive(to, from, LiveCell(to, from) - m.next_current);
    UndoArrival(from, to, n, m, report);
    // Orange crossings and warp making did not add to the edge count, so they take nothing off.
    if (LiveCell(from, to) != EdgeCode::Orange && !warpMaking) --state_.m_ididNumEdge;

    state_.m_icurrent = from;
    --state_.m_ididNumSolve;
    state_.m_vsolve.pop_back();
    state_.m_vhistory_action.pop_back();
    report.undone = true;
    // Taking back the first step also drops the start node, so a new StartStroke is needed.
    // segmentRemoved stays false, since the caller resets the whole drawing.
    if (state_.m_ididNumSolve == 0) {
        Reset();
        report.reset = true;
    } else {
        report.segmentRemoved = !warpMaking;
    }
    report.current = state_.m_icurrent;
    return report;
}

// Runs while the warp's entry is still last in the list. MakeSilverWarp accepts only BLUE nodes,
// so BLUE is the right type to restore.
void StrokeRules::UnmakeWarp(UndoReport& report) {
    const std::int32_t dest = state_.warpmakerdest;
    if (IsNodeIndex(dest)) state_.nodeTypes[dest] = NODE_TYPE::BLUE;
    report.warpUnmade = true;
    report.unmadeWarpNode = dest;
    report.unmadeWarpNodeWasStart = dest == state_.m_vsolve.front();
    state_.warpmakerdest = -1;
    state_.m_ididNumWarpmade = -1;
    state_.m_bmakewarp = true;  // the stroke waits at the warp maker again for a target
}

// Puts back what the undone step's arrival changed: the green arrow, the purple counter, the magenta
// marks and the closed magenta edge that leaving or entering through the open edge removed.
void StrokeRules::UndoArrival(std::int32_t from, std::int32_t to, std::int32_t n, const MoveAction& m,
                              UndoReport& report) {
    const LevelModel& lv = *level_;
    // Step 1 is left out here and for the marks below because Undo resets the whole board right
    // after it.
    if (to == lv.greensrc && from != lv.greendest && n != 1) report.arrowReversed = ReverseGreenArrow();
    if (to == lv.purplesrc) report.purpleRaised = RaisePurpleBack(from);
    // The crossed edge has its open code back by now. What remains is the magenta node's other
    // edge, which was closed when ClearMagentaEdges removed it: after leaving towards magentao,
    // that is magentax.
    if (m.current_next == -EdgeCode::MagentaOpen) {
        SetLive(from, to == lv.magentao ? lv.magentax : lv.magentao, EdgeCode::MagentaClosed);
    } else if (m.next_current == -EdgeCode::MagentaOpen) {
        SetLive(to, from == lv.magentao ? lv.magentax : lv.magentao, EdgeCode::MagentaClosed);
    } else if (to == lv.magentasrc && from != lv.magentao && from != lv.magentax && n != 1) {
        report.marksSwapped = SwapMagentaMarks();
    }
}

bool StrokeRules::RaisePurpleBack(std::int32_t from) {
    const LevelModel& lv = *level_;
    // Once the line is open, later arrivals lower nothing and are only counted. Undo runs
    // backwards, so those are used up first, before the counter rises.
    if (state_.purple0undonum > 0) {
        --state_.purple0undonum;
        return false;
    }
    if (from == lv.purpledest || LiveCell(lv.purplesrc, lv.purpledest) == 0) return false;
    // Both directions hold the counter and rise together, each stopping at purplenum.
    for (const auto& [r, c] : {std::pair{lv.purplesrc, lv.purpledest}, std::pair{lv.purpledest, lv.purplesrc}}) {
        if (LiveCell(r, c) < lv.purplenum) SetLive(r, c, LiveCell(r, c) + 1);
    }
    return true;
}

}  // namespace ryn

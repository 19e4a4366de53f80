// Reach, capacity and parity bounds over the live matrix.
#include "linesolver/ClearBound.h"

#include <bit>
#include <cstdlib>

#include "linerules/EdgeCode.h"

namespace ryn {

namespace {

using PairUse = ClearBound::PairUse;
using PairState = ClearBound::PairState;

constexpr bool IsPlain(int code) { return code == EdgeCode::Plain || code == EdgeCode::Double; }
constexpr bool IsMagenta(int code) { return code == EdgeCode::MagentaOpen || code == EdgeCode::MagentaClosed; }
constexpr bool IsLink(int code) { return code == EdgeCode::WarpLink || code == EdgeCode::MadeWarpLink; }

constexpr PairState Classify(int ab, int ba) {
    if (ab == 0 && ba == 0) return {};
    if (IsLink(ab) || IsLink(ba)) return {PairUse::Link, 0, false, false};
    if (IsPlain(ab) && ba == 0) return {PairUse::Forward, static_cast<std::uint8_t>(ab), false, false};
    if (IsPlain(ba) && ab == 0) return {PairUse::Backward, static_cast<std::uint8_t>(ba), false, false};
    if (IsMagenta(ab) || IsMagenta(ba)) return {PairUse::BothWays, 0, true, false};
    if (ab == EdgeCode::Orange || ba == EdgeCode::Orange) return {PairUse::BothWays, 0, false, true};
    if (IsPlain(ab) && IsPlain(ba))
        return {PairUse::BothWays, static_cast<std::uint8_t>(ab > ba ? ab : ba), false, false};
    // The green arrow either way round and the purple line at any count: crossed once, in a
    // direction the arrivals decide.
    return {PairUse::BothWays, 1, false, false};
}

// Classify for every pair of codes a level holds, looked up once per pair and state.
using CodeTable = std::array<std::array<PairState, EdgeCode::Highest + 1>, EdgeCode::Highest + 1>;
constexpr CodeTable kClassified = [] {
    CodeTable table{};
    for (int ab = 0; ab <= EdgeCode::Highest; ++ab) {
        for (int ba = 0; ba <= EdgeCode::Highest; ++ba) table[ab][ba] = Classify(ab, ba);
    }
    return table;
}();

PairState ClassifyFast(int ab, int ba) {
    const bool known = ab >= 0 && ab <= EdgeCode::Highest && ba >= 0 && ba <= EdgeCode::Highest;
    return known ? kClassified[static_cast<std::size_t>(ab)][static_cast<std::size_t>(ba)] : Classify(ab, ba);
}

constexpr std::uint32_t Bit(std::int32_t n) { return n >= 0 && n < 32 ? 1u << n : 0u; }

// Whether a stroke at `from` could go along the pair to its other end.
bool Leads(const PairState& ps, bool fromA) {
    switch (ps.use) {
        case PairUse::Dead: return false;
        case PairUse::Forward: return fromA;
        case PairUse::Backward: return !fromA;
        case PairUse::Link:
        case PairUse::BothWays: return true;
    }
    return false;
}

}  // namespace

ClearBound::ClearBound(const LevelModel& level, const PairCells& cells)
    : level_(&level), cells_(&cells), pairs_(cells.Pairs().size()) {}

// `next` holds, for each node, where one step along a live pair can take the stroke.
std::uint32_t ClearBound::Reachable(const StrokeState& s, NodeSets next) const {
    const LevelModel& lv = *level_;
    const std::uint32_t all = lv.numNode >= 32 ? ~0u : (1u << lv.numNode) - 1u;
    if (IsNodeIndex(lv.warpmakersrc) && IsNodeIndex(s.warpmakerdest)) {
        next[static_cast<std::size_t>(lv.warpmakersrc)] |= Bit(s.warpmakerdest);
        next[static_cast<std::size_t>(s.warpmakerdest)] |= Bit(lv.warpmakersrc);
    }
    std::uint32_t reach = Bit(s.m_icurrent);
    for (std::uint32_t fresh = reach; fresh != 0;) {
        std::uint32_t found = 0;
        for (std::uint32_t left = fresh; left != 0; left &= left - 1) found |= next[std::countr_zero(left)];
        fresh = found & ~reach;
        reach |= fresh;
    }
    // Before the warp is made, the warp maker may send the stroke to almost any node.
    const bool makerPending = lv.warpmakersrc != -1 && s.warpmakerdest == -1;
    if (makerPending && (reach & Bit(lv.warpmakersrc))) return all;
    return reach;
}

// The node that stands for `node` in the balance: warp partners and the made warp's ends are one.
std::int32_t ClearBound::Merged(const StrokeState& s, std::int32_t node) const {
    const LevelModel& lv = *level_;
    if (node == lv.warp2 && lv.warp1 != -1) return lv.warp1;
    if (node == s.warpmakerdest && lv.warpmakersrc != -1) return lv.warpmakersrc;
    return node;
}

int ClearBound::ReachableCapacity(const StrokeState& s, const PairStates& pairs, std::uint32_t reach,
                                  NodeFlow& flow) const {
    std::array<std::int32_t, kMaxNode> merged;
    for (std::int32_t n = 0; n < level_->numNode; ++n) merged[static_cast<std::size_t>(n)] = Merged(s, n);
    int capacity = 0;
    bool magentaLeft = false;
    for (std::size_t i = 0; i < cells_->Pairs().size(); ++i) {
        const NodePair& p = cells_->Pairs()[i];
        const PairState& ps = pairs[i];
        const std::uint32_t tail = ps.use == PairUse::Forward    ? Bit(p.a)
                                   : ps.use == PairUse::Backward ? Bit(p.b)
                                                                 : Bit(p.a) | Bit(p.b);
        if (ps.use == PairUse::Dead || ps.use == PairUse::Link || !(reach & tail)) continue;
        const std::int32_t a = merged[static_cast<std::size_t>(p.a)];
        const std::int32_t b = merged[static_cast<std::size_t>(p.b)];
        if (ps.use == PairUse::Forward) {
            flow.out[a] += ps.capacity;
            flow.in[b] += ps.capacity;
        } else if (ps.use == PairUse::Backward) {
            flow.out[b] += ps.capacity;
            flow.in[a] += ps.capacity;
        } else if (ps.orange) {
            flow.unjudged |= Bit(a) | Bit(b);
        } else if (ps.magenta) {
            // The magenta node gets exactly one crossing from its pair of lines; which far end
            // gets it is open.
            flow.unjudged |= p.a == level_->magentasrc ? Bit(b) : Bit(a);
        } else {
            flow.free[a] += ps.capacity;
            flow.free[b] += ps.capacity;
        }
        capacity += ps.capacity;
        magentaLeft = magentaLeft || ps.magenta;
    }
    if (magentaLeft) flow.free[static_cast<std::size_t>(Merged(s, level_->magentasrc))] += 1;
    return capacity + (magentaLeft ? 1 : 0);
}

bool ClearBound::BalanceAllows(const StrokeState& s, const NodeFlow& flow) const {
    const LevelModel& lv = *level_;
    // A warp node that is also an end of the made warp would chain two jumps: not judged at all.
    for (std::int32_t w : {lv.warp1, lv.warp2}) {
        if (w != -1 && (w == lv.warpmakersrc || w == s.warpmakerdest)) return true;
    }
    // Until the warp is made, one node may still become its far end and share the maker's balance.
    const bool makerPending = lv.warpmakersrc != -1 && s.warpmakerdest == -1;
    const std::uint32_t unjudged = flow.unjudged | Bit(Merged(s, s.m_icurrent)) |
                                   (makerPending ? Bit(lv.warpmakersrc) : 0u);
    struct Unbalanced {
        bool canEnd;
        bool canBeWarpEnd;
    };
    std::array<Unbalanced, 3> found{};
    std::size_t count = 0;
    for (std::int32_t n = 0; n < lv.numNode && count < found.size(); ++n) {
        if ((unjudged & Bit(n)) || Merged(s, n) != n) continue;
        const int total = flow.in[n] + flow.out[n] + flow.free[n];
        const int excessOut = flow.out[n] - flow.in[n];
        if (total % 2 == 0 && std::abs(excessOut) <= flow.free[n]) continue;  // can balance
        const bool canEnd = total % 2 == 1 && std::abs(excessOut + 1) <= flow.free[n];
        const bool canBeWarpEnd = makerPending && s.nodeTypes[static_cast<std::size_t>(n)] == NODE_TYPE::BLUE &&
                                  lv.GetEdge(lv.warpmakersrc, n) == 0 && lv.GetEdge(n, lv.warpmakersrc) == 0;
        found[count++] = {canEnd, canBeWarpEnd};
    }
    // One unbalanced node may be where the stroke ends; with the warp still to make, a second may
    // become the warp's far end.
    if (count == 0) return true;
    if (count == 1) return found[0].canEnd || found[0].canBeWarpEnd;
    if (count == 2) return (found[0].canEnd && found[1].canBeWarpEnd) || (found[1].canEnd && found[0].canBeWarpEnd);
    return false;
}

bool ClearBound::CanStillClear(const StrokeState& s) {
    const int needed = level_->numEdge - s.m_ididNumEdge;
    if (needed < 0) return false;  // counts only go up: past the edge count there is no way back
    if (needed == 0) return true;
    NodeSets next{};
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        const NodePair& p = cells_->Pairs()[i];
        pairs_[i] = ClassifyFast(s.Edge[p.a].column[p.b], s.Edge[p.b].column[p.a]);
        if (Leads(pairs_[i], true)) next[static_cast<std::size_t>(p.a)] |= Bit(p.b);
        if (Leads(pairs_[i], false)) next[static_cast<std::size_t>(p.b)] |= Bit(p.a);
    }
    NodeFlow flow;
    const int capacity = ReachableCapacity(s, pairs_, Reachable(s, next), flow);
    if (needed > capacity) return false;
    // Only when every reachable crossing is needed must every node's lines be used up.
    return needed < capacity || BalanceAllows(s, flow);
}

}  // namespace ryn

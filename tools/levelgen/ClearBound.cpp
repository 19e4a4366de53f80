// Reach, capacity and parity bounds over the live matrix.
#include "levelgen/ClearBound.h"

#include <cstdlib>

#include "linepuzzle/EdgeCode.h"

namespace ryn::levelgen {

namespace {

// How a pair of live cells can still be used, whatever the special elements do to it later.
enum class PairUse { Dead, Link, Forward, Backward, BothWays };

struct PairState {
    PairUse use = PairUse::Dead;
    int capacity = 0;      // counted crossings it can still give
    bool magenta = false;  // one of the magenta node's two lines: they give one crossing between them
    bool orange = false;   // free: crossed any number of times
};

bool IsPlain(int code) { return code == EdgeCode::Plain || code == EdgeCode::Double; }
bool IsMagenta(int code) { return code == EdgeCode::MagentaOpen || code == EdgeCode::MagentaClosed; }
bool IsLink(int code) { return code == EdgeCode::WarpLink || code == EdgeCode::MadeWarpLink; }

PairState Classify(int ab, int ba) {
    if (ab == 0 && ba == 0) return {};
    if (IsLink(ab) || IsLink(ba)) return {PairUse::Link, 0, false, false};
    if (IsPlain(ab) && ba == 0) return {PairUse::Forward, ab, false, false};
    if (IsPlain(ba) && ab == 0) return {PairUse::Backward, ba, false, false};
    if (IsMagenta(ab) || IsMagenta(ba)) return {PairUse::BothWays, 0, true, false};
    if (ab == EdgeCode::Orange || ba == EdgeCode::Orange) return {PairUse::BothWays, 0, false, true};
    if (IsPlain(ab) && IsPlain(ba)) return {PairUse::BothWays, ab > ba ? ab : ba, false, false};
    // The green arrow either way round and the purple line at any count: crossed once, in a
    // direction the arrivals decide.
    return {PairUse::BothWays, 1, false, false};
}

constexpr std::uint32_t Bit(std::int32_t n) { return n >= 0 && n < 32 ? 1u << n : 0u; }

}  // namespace

ClearBound::ClearBound(const LevelModel& level, const PairCells& cells) : level_(&level), cells_(&cells) {}

std::uint32_t ClearBound::Reachable(const StrokeState& s) const {
    const LevelModel& lv = *level_;
    const std::uint32_t all = lv.numNode >= 32 ? ~0u : (1u << lv.numNode) - 1u;
    std::uint32_t reach = Bit(s.m_icurrent);
    const bool makerPending = lv.warpmakersrc != -1 && s.warpmakerdest == -1;
    for (bool grew = true; grew;) {
        grew = false;
        // Before the warp is made, the warp maker may send the stroke to almost any node.
        if (makerPending && (reach & Bit(lv.warpmakersrc))) return all;
        for (const NodePair& p : cells_->Pairs()) {
            const PairState ps = Classify(CellOf(s.Edge, p.a, p.b), CellOf(s.Edge, p.b, p.a));
            const bool hasA = reach & Bit(p.a);
            const bool hasB = reach & Bit(p.b);
            bool addA = false;
            bool addB = false;
            switch (ps.use) {
            case PairUse::Dead: break;
            case PairUse::Forward: addB = hasA; break;
            case PairUse::Backward: addA = hasB; break;
            case PairUse::Link:
            case PairUse::BothWays: addA = hasB; addB = hasA; break;
            }
            if ((addA && !hasA) || (addB && !hasB)) {
                reach |= (addA ? Bit(p.a) : 0u) | (addB ? Bit(p.b) : 0u);
                grew = true;
            }
        }
        if (s.warpmakerdest != -1 && (reach & (Bit(s.warpmakerdest) | Bit(lv.warpmakersrc))) &&
            (reach | Bit(s.warpmakerdest) | Bit(lv.warpmakersrc)) != reach) {
            reach |= Bit(s.warpmakerdest) | Bit(lv.warpmakersrc);
            grew = true;
        }
    }
    return reach;
}

// The node that stands for `node` in the balance: warp partners and the made warp's ends are one.
std::int32_t ClearBound::Merged(const StrokeState& s, std::int32_t node) const {
    const LevelModel& lv = *level_;
    if (node == lv.warp2 && lv.warp1 != -1) return lv.warp1;
    if (node == s.warpmakerdest && lv.warpmakersrc != -1) return lv.warpmakersrc;
    return node;
}

int ClearBound::ReachableCapacity(const StrokeState& s, std::uint32_t reach, NodeFlow& flow) const {
    int capacity = 0;
    bool magentaLeft = false;
    for (const NodePair& p : cells_->Pairs()) {
        const PairState ps = Classify(CellOf(s.Edge, p.a, p.b), CellOf(s.Edge, p.b, p.a));
        const std::uint32_t tail = ps.use == PairUse::Forward ? Bit(p.a)
                                 : ps.use == PairUse::Backward ? Bit(p.b)
                                                               : Bit(p.a) | Bit(p.b);
        if (ps.use == PairUse::Dead || ps.use == PairUse::Link || !(reach & tail)) continue;
        const std::int32_t a = Merged(s, p.a);
        const std::int32_t b = Merged(s, p.b);
        if (ps.use == PairUse::Forward) {
            flow.out[a] += ps.capacity;
            flow.in[b] += ps.capacity;
        } else if (ps.use == PairUse::Backward) {
            flow.out[b] += ps.capacity;
            flow.in[a] += ps.capacity;
        } else if (ps.magenta || ps.orange) {
            flow.unjudged |= Bit(a) | Bit(b);
        } else {
            flow.free[a] += ps.capacity;
            flow.free[b] += ps.capacity;
        }
        capacity += ps.capacity;
        magentaLeft = magentaLeft || ps.magenta;
    }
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
    const std::uint32_t unjudged = flow.unjudged | Bit(Merged(s, s.m_icurrent)) | (makerPending ? Bit(lv.warpmakersrc) : 0u);
    int unbalancedLeft = makerPending ? 2 : 1;
    for (std::int32_t n = 0; n < lv.numNode; ++n) {
        if ((unjudged & Bit(n)) || Merged(s, n) != n) continue;
        const int total = flow.in[n] + flow.out[n] + flow.free[n];
        const int excessOut = flow.out[n] - flow.in[n];
        if (total % 2 == 0 && std::abs(excessOut) <= flow.free[n]) continue;  // can balance
        const bool canEnd = total % 2 == 1 && std::abs(excessOut + 1) <= flow.free[n];
        if ((!canEnd && !makerPending) || --unbalancedLeft < 0) return false;
    }
    return true;
}

bool ClearBound::CanStillClear(const StrokeState& s) const {
    const int needed = level_->numEdge - s.m_ididNumEdge;
    if (needed < 0) return false;  // counts only go up: past the edge count there is no way back
    if (needed == 0) return true;
    NodeFlow flow;
    const int capacity = ReachableCapacity(s, Reachable(s), flow);
    if (needed > capacity) return false;
    // Only when every reachable crossing is needed must every node's lines be used up.
    return needed < capacity || BalanceAllows(s, flow);
}

}  // namespace ryn::levelgen

// Reach, capacity and parity bounds over the live matrix.
#include "levelgen/ClearBound.h"

#include "linepuzzle/EdgeCode.h"

namespace ryn::levelgen {

namespace {

// How a pair of live cells can still be used, whatever the special elements do to it later.
enum class PairUse { Dead, Link, Forward, Backward, BothWays };

struct PairState {
    PairUse use = PairUse::Dead;
    int capacity = 0;      // counted crossings it can still give
    bool magenta = false;  // one of the magenta node's two lines: they give one crossing between them
    bool plainTwoWay = false;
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
    if (ab == EdgeCode::Orange || ba == EdgeCode::Orange) return {PairUse::BothWays, 0, false, false};
    if (IsPlain(ab) && IsPlain(ba)) return {PairUse::BothWays, ab > ba ? ab : ba, false, true};
    return {PairUse::BothWays, 1, false, false};  // green arrow either way round, purple at any count
}

constexpr std::uint32_t Bit(std::int32_t n) { return n >= 0 && n < 32 ? 1u << n : 0u; }

}  // namespace

ClearBound::ClearBound(const LevelModel& level, const PairCells& cells) : level_(&level), cells_(&cells) {
    for (std::int32_t n : {level.warp1, level.warp2, level.greensrc, level.greendest, level.magentasrc,
                           level.magentao, level.magentax, level.purplesrc, level.purpledest, level.warpmakersrc}) {
        specialNodes_ |= Bit(n);
    }
}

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

int ClearBound::ReachableCapacity(const StrokeState& s, std::uint32_t reach, std::uint32_t& impure,
                                  CrossingCounts& crossingsLeft) const {
    int capacity = 0;
    bool magentaLeft = false;
    for (const NodePair& p : cells_->Pairs()) {
        const PairState ps = Classify(CellOf(s.Edge, p.a, p.b), CellOf(s.Edge, p.b, p.a));
        if (ps.use == PairUse::Dead) continue;
        if (!ps.plainTwoWay) impure |= Bit(p.a) | Bit(p.b);
        const std::uint32_t tail = ps.use == PairUse::Forward ? Bit(p.a)
                                 : ps.use == PairUse::Backward ? Bit(p.b)
                                                               : Bit(p.a) | Bit(p.b);
        if (!(reach & tail)) continue;
        crossingsLeft[p.a] += ps.capacity;
        crossingsLeft[p.b] += ps.capacity;
        capacity += ps.capacity;
        magentaLeft = magentaLeft || ps.magenta;
    }
    return capacity + (magentaLeft ? 1 : 0);
}

bool ClearBound::ParityAllows(const StrokeState& s, std::uint32_t impure, const CrossingCounts& crossingsLeft) const {
    const LevelModel& lv = *level_;
    // Until the warp is made, any ordinary node may become one end of it.
    if (lv.warpmakersrc != -1 && s.warpmakerdest == -1) return true;
    const std::uint32_t skip = impure | specialNodes_ | Bit(s.warpmakerdest) | Bit(s.m_icurrent);
    int oddEnds = 0;
    for (std::int32_t n = 0; n < lv.numNode; ++n) {
        if ((skip & Bit(n)) == 0 && crossingsLeft[n] % 2 == 1 && ++oddEnds > 1) return false;
    }
    return true;
}

bool ClearBound::CanStillClear(const StrokeState& s) const {
    const int needed = level_->numEdge - s.m_ididNumEdge;
    if (needed < 0) return false;  // counts only go up: past the edge count there is no way back
    if (needed == 0) return true;
    const std::uint32_t reach = Reachable(s);
    std::uint32_t impure = 0;
    CrossingCounts crossingsLeft{};
    const int capacity = ReachableCapacity(s, reach, impure, crossingsLeft);
    if (needed > capacity) return false;
    // Only when every reachable crossing is needed must each node's lines be used up.
    return needed < capacity || ParityAllows(s, impure, crossingsLeft);
}

}  // namespace ryn::levelgen

// The walk that lays a level's lines along its own solution.
#include "levelgen/StrokeWalk.h"

#include <algorithm>
#include <cmath>

#include "levelgen/GeometryCheck.h"
#include "levelgen/LevelWriter.h"
#include "levelgen/NodeLayout.h"
#include "levelgen/OfferedCrossings.h"
#include "levelgen/PlayArea.h"
#include "levelgen/PortableMath.h"
#include "levelgen/StrokeReplay.h"
#include "linerules/EdgeCode.h"
#include "linerules/LevelReader.h"

namespace ryn::levelgen {

namespace {

constexpr double kWarpPairMinSpacings = 1.5;  // warp nodes stand well apart: the jump must be worth it
constexpr int kStepsPerCrossing = 4;
constexpr double kOvershoot = 1.6;  // the walk gives up past this many planned crossings
constexpr long kMaxDeadEnds = 2;
// Generated signs keep more room than the board rule asks, so rounding never brings them too close.
constexpr double kSignLengthMargin = 10.0;
constexpr double kSignClearanceMargin = 8.0;
constexpr double kMirrorBonus = 4.0;
constexpr double kFigureBonus = 4.0;

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

StrokeWalk::StrokeWalk(const LevelPlan& plan, const BoardLayout& layout, SeededRandom& rng)
    : plan_(plan),
      nodes_(layout.nodes),
      rng_(&rng),
      candidates_(layout.nodes, layout.maxLine),
      mirror_(layout.mirror),
      figure_(layout.nodes.size() * layout.nodes.size(), false),
      linesAt_(layout.nodes.size(), 0) {
    for (const auto& [a, b] : layout.figure) {
        figure_[static_cast<std::size_t>(a) * nodes_.size() + static_cast<std::size_t>(b)] = true;
        figure_[static_cast<std::size_t>(b) * nodes_.size() + static_cast<std::size_t>(a)] = true;
    }
    level_.numNode = static_cast<std::int32_t>(nodes_.size());
    for (Point p : nodes_)
        level_.nodeList.push_back({NODE_TYPE::BLUE, static_cast<std::int32_t>(p.x), static_cast<std::int32_t>(p.y)});
}

std::optional<LevelModel> StrokeWalk::Build() {
    if (!PlaceSpecials()) return std::nullopt;
    rules_ = std::make_unique<StrokeRules>(level_);
    if (!Walk()) return std::nullopt;
    return Finish();
}

// ---- special elements, placed before the walk so every arrival sees them -------------------------

bool StrokeWalk::PlaceSpecials() {
    return (!plan_.warpPair || PlaceWarpPair()) && (!plan_.greenArrow || PlaceGreenArrow()) &&
           (!plan_.magenta || PlaceMagenta()) && (plan_.purpleCounter == 0 || PlacePurple()) &&
           (!plan_.warpMaker || PlaceWarpMaker());
}

int StrokeWalk::FreeNode() {
    std::vector<int> free;
    for (int n = 0; n < level_.numNode; ++n) {
        if (!Contains(taken_, n)) free.push_back(n);
    }
    if (free.empty()) return -1;
    return free[rng_->Below(static_cast<std::uint32_t>(free.size()))];
}

// A node a line from `from` may reach, not carrying a special element and not in `avoid`.
int StrokeWalk::FreeFarEnd(int from, const std::vector<int>& avoid, SignKind sign) {
    std::vector<int> ends;
    for (int to : candidates_.From(from)) {
        if (!Contains(taken_, to) && !Contains(avoid, to) && CanAddLine(from, to) && SignFits(from, to, sign))
            ends.push_back(to);
    }
    if (ends.empty()) return -1;
    return ends[rng_->Below(static_cast<std::uint32_t>(ends.size()))];
}

bool StrokeWalk::PlaceWarpPair() {
    std::vector<std::pair<int, int>> pairs;
    const double minDistance = kWarpPairMinSpacings * LayoutSpacing(level_.numNode);
    for (int a = 0; a < level_.numNode; ++a) {
        for (int b = a + 1; b < level_.numNode; ++b) {
            if (!Contains(taken_, a) && !Contains(taken_, b) && Distance(nodes_[a], nodes_[b]) >= minDistance) {
                pairs.emplace_back(a, b);
            }
        }
    }
    if (pairs.empty()) return false;
    const auto [a, b] = pairs[rng_->Below(static_cast<std::uint32_t>(pairs.size()))];
    AddLine(a, b, EdgeCode::WarpLink, EdgeCode::WarpLink);
    level_.warp1 = a;  // the reader takes the first warp cell in row order as warp1
    level_.warp2 = b;
    level_.nodeList[a].type = level_.nodeList[b].type = NODE_TYPE::YELLOW;
    taken_.insert(taken_.end(), {a, b});
    return true;
}

bool StrokeWalk::PlaceGreenArrow() {
    const int tail = FreeNode();
    if (tail < 0) return false;
    const int head = FreeFarEnd(tail, {}, SignKind::GreenArrow);
    if (head < 0) return false;
    AddLine(tail, head, EdgeCode::GreenArrow, EdgeCode::None);
    level_.greensrc = tail;
    level_.greendest = head;
    level_.nodeList[tail].type = NODE_TYPE::GREEN;
    taken_.push_back(tail);
    return true;
}

bool StrokeWalk::PlaceMagenta() {
    const int node = FreeNode();
    if (node < 0) return false;
    const int open = FreeFarEnd(node, {}, SignKind::MagentaMark);
    if (open < 0) return false;
    AddLine(node, open, EdgeCode::MagentaOpen, EdgeCode::Plain);
    const int closed = FreeFarEnd(node, {open}, SignKind::MagentaMark);
    if (closed < 0) return false;
    AddLine(node, closed, EdgeCode::MagentaClosed, EdgeCode::None);
    level_.magentasrc = node;
    level_.magentao = open;
    level_.magentax = closed;
    level_.nodeList[node].type = NODE_TYPE::MAGENTA;
    taken_.push_back(node);
    return true;
}

// Laid open for the walk; Finish locks it with as many arrivals as the walk made before crossing it.
bool StrokeWalk::PlacePurple() {
    const int node = FreeNode();
    if (node < 0) return false;
    const int other = FreeFarEnd(node, {}, SignKind::PurpleDots);
    if (other < 0) return false;
    AddLine(node, other, EdgeCode::PurpleOpen, EdgeCode::PurpleOpen);
    level_.purplesrc = node;
    level_.purpledest = other;
    level_.purplenum = EdgeCode::PurpleOpen;
    level_.nodeList[node].type = NODE_TYPE::PURPLE;
    taken_.push_back(node);
    return true;
}

bool StrokeWalk::PlaceWarpMaker() {
    const int node = FreeNode();
    if (node < 0) return false;
    level_.warpmakersrc = node;
    level_.nodeList[node].type = NODE_TYPE::SILVER;
    taken_.push_back(node);
    return true;
}

// ---- laying lines ---------------------------------------------------------------------------------

bool StrokeWalk::HasCell(int a, int b) const { return level_.GetEdge(a, b) != 0 || level_.GetEdge(b, a) != 0; }

bool StrokeWalk::CanAddLine(int from, int to) const {
    if (from == to || HasCell(from, to) || !candidates_.Allowed(from, to)) return false;
    // A line between the warp maker and the far end of its warp would refuse the warp on replay.
    if (level_.warpmakersrc != -1 && rules_ != nullptr) {
        const int dest = rules_->State().warpmakerdest;
        if ((from == level_.warpmakersrc && to == dest) || (to == level_.warpmakersrc && from == dest)) return false;
    }
    return candidates_.Fits(from, to, lines_) && ClearOfSigns(from, to);
}

bool StrokeWalk::InFigure(int a, int b) const {
    return figure_[static_cast<std::size_t>(a) * nodes_.size() + static_cast<std::size_t>(b)];
}

// A new line keeps clear of the signs already on the board.
bool StrokeWalk::ClearOfSigns(int from, int to) const {
    const Segment s = candidates_.SegmentOf(from, to);
    for (const LineSign& sign : signs_) {
        if (DistanceToSegment(sign.centre, s) < PlayArea::kSignLineClearance + kSignClearanceMargin) return false;
    }
    return true;
}

// A sign on the line from `tail` to `head` would show: long enough, off every node disc, clear of
// every line already drawn.
bool StrokeWalk::SignFits(int tail, int head, SignKind kind) const {
    const LineSign sign = SignOn({std::min(tail, head), std::max(tail, head)}, kind,
                                 nodes_[static_cast<std::size_t>(tail)], nodes_[static_cast<std::size_t>(head)]);
    if (sign.length < PlayArea::kMinSignedLineLength + kSignLengthMargin) return false;
    for (Point p : nodes_) {
        if (Distance(sign.centre, p) < PlayArea::kNodeRadius + sign.radius + kSignClearanceMargin) return false;
    }
    for (const BoardLine& l : lines_) {
        if ((l.a == tail && l.b == head) || (l.a == head && l.b == tail)) continue;
        if (DistanceToSegment(sign.centre, candidates_.SegmentOf(l.a, l.b)) <
            PlayArea::kSignLineClearance + kSignClearanceMargin)
            return false;
    }
    return true;
}

void StrokeWalk::NoteSign(int a, int b, int ab, int ba) {
    const auto note = [&](SignKind kind) {
        signs_.push_back(SignOn({std::min(a, b), std::max(a, b)}, kind, nodes_[static_cast<std::size_t>(a)],
                                nodes_[static_cast<std::size_t>(b)]));
    };
    if (ab == EdgeCode::Plain && ba == EdgeCode::None)
        note(SignKind::Arrow);
    else if (ab == EdgeCode::GreenArrow)
        note(SignKind::GreenArrow);
    else if (ab == EdgeCode::MagentaOpen || ab == EdgeCode::MagentaClosed)
        note(SignKind::MagentaMark);
    else if (ab >= EdgeCode::PurpleOpen)
        note(SignKind::PurpleDots);
}

// Sets both cells in the level and, once the walk runs, in the live matrix (the line is unused).
void StrokeWalk::AddLine(int a, int b, int ab, int ba) {
    level_.SetEdge(a, b, ab);
    level_.SetEdge(b, a, ba);
    if (rules_ != nullptr) {
        StrokeState s = rules_->State();
        s.Edge[a].column[b] = ab;
        s.Edge[b].column[a] = ba;
        rules_->Restore(s);
    }
    if (ab == EdgeCode::WarpLink) return;  // warp links are not drawn
    lines_.push_back({std::min(a, b), std::max(a, b)});
    NoteSign(a, b, ab, ba);
    ++linesAt_[a];
    ++linesAt_[b];
}

StrokeWalk::LineKind StrokeWalk::PickKind() {
    const auto share = [](int have, CountRange want) { return have >= want.max ? 0.0 : have < want.min ? 0.35 : 0.12; };
    const double d = share(doubles_, plan_.doubles);
    const double w = share(oneWays_, plan_.oneWays);
    const double o = share(oranges_, plan_.oranges);
    const int pick = rng_->PickWeighted({std::max(0.0, 1.0 - d - w - o), d, w, o});
    return static_cast<LineKind>(std::max(pick, 0));
}

void StrokeWalk::AddNewLine(int from, int to) {
    switch (PickKind()) {
        case LineKind::Plain: AddLine(from, to, EdgeCode::Plain, EdgeCode::Plain); break;
        case LineKind::Double:
            AddLine(from, to, EdgeCode::Double, EdgeCode::Double);
            ++doubles_;
            break;
        case LineKind::OneWay:
            if (!SignFits(from, to, SignKind::Arrow)) {
                AddLine(from, to, EdgeCode::Plain, EdgeCode::Plain);
                break;
            }
            AddLine(from, to, EdgeCode::Plain, EdgeCode::None);
            ++oneWays_;
            break;
        case LineKind::Orange:
            AddLine(from, to, EdgeCode::Orange, EdgeCode::Orange);
            ++oranges_;
            break;
    }
}

// ---- the walk -------------------------------------------------------------------------------------

bool StrokeWalk::Walk() {
    int start = rng_->Below(static_cast<std::uint32_t>(level_.numNode));
    if (start == level_.warpmakersrc) start = (start + 1) % level_.numNode;
    rules_->StartStroke(start);
    const int maxSteps = kStepsPerCrossing * plan_.crossings + 20;
    for (int step = 0; step < maxSteps; ++step) {
        if (!StepOnce()) return false;
        if (rules_->State().m_ididNumEdge > kOvershoot * plan_.crossings + 2) return false;
        if (Finished()) return true;
    }
    return false;
}

bool StrokeWalk::StepOnce() {
    if (rules_->State().m_bmakewarp) return MakeWarp();
    const std::vector<Option> options = Options();
    std::vector<double> weights;
    for (const Option& o : options) weights.push_back(o.weight);
    const int pick = rng_->PickWeighted(weights);
    if (pick < 0) return false;
    const Option& chosen = options[static_cast<std::size_t>(pick)];
    if (chosen.newLine) AddNewLine(rules_->State().m_icurrent, chosen.node);
    const StepReport report = rules_->CheckAndAdjust(chosen.node);
    if (!report.accepted) return false;
    lastStepCounted_ = report.counted;
    warpPairUsed_ = warpPairUsed_ || report.warpedToPartner;
    if (report.purpleUnchanged && level_.GetEdge(level_.purplesrc, level_.purpledest) != 0 &&
        rules_->LiveCell(level_.purplesrc, level_.purpledest) != 0) {
        ++purpleArrivals_;
    }
    return true;
}

std::vector<StrokeWalk::Option> StrokeWalk::Options() {
    std::vector<Option> options;
    const int cur = rules_->State().m_icurrent;
    const StrokeState before = rules_->State();
    for (int to = 0; to < level_.numNode; ++to) {
        if (to == cur || !HasCell(cur, to)) continue;
        const StepReport probe = rules_->CheckAndAdjust(to);
        if (!probe.accepted) continue;
        rules_->Restore(before);
        options.push_back({to, false, ExistingWeight(to, probe.counted)});
    }
    for (int to : candidates_.From(cur)) {
        if (CanAddLine(cur, to)) options.push_back({to, true, NewLineWeight(to)});
    }
    return options;
}

double StrokeWalk::ArrivalBonus(int to) const {
    if (to == level_.warpmakersrc && (rules_->State().warpmakerdest == -1 || linesAt_[to] < 2)) return 3.0;
    if ((to == level_.warp1 || to == level_.warp2) && !warpPairUsed_) return 3.0;
    return 1.0;
}

double StrokeWalk::ExistingWeight(int to, bool counted) const {
    const int cur = rules_->State().m_icurrent;
    const auto is = [&](int a, int b) { return (cur == a && to == b) || (cur == b && to == a); };
    double w = counted ? 1.5 : 0.25;
    if (is(level_.greensrc, level_.greendest)) w = 3.0;
    if (is(level_.magentasrc, level_.magentao) || is(level_.magentasrc, level_.magentax)) w = 2.0;
    if (is(level_.purplesrc, level_.purpledest)) w = purpleArrivals_ >= plan_.purpleCounter ? 4.0 : 0.0;
    return w * ArrivalBonus(to);
}

double StrokeWalk::NewLineWeight(int to) const {
    const int cur = rules_->State().m_icurrent;
    const double spacing = LayoutSpacing(level_.numNode);
    const double shortness = std::min(2.0, Squared(spacing / candidates_.LengthOf(cur, to)));
    double w = shortness * WholePower(0.3, candidates_.Crossings(cur, to, lines_));
    if (linesAt_[to] == 0) w *= 3.0;
    if (linesAt_[to] == 1 || linesAt_[cur] == 1) w *= 2.0;
    // Towards a purple node that still needs arrivals before its line may be crossed.
    if (to == level_.purplesrc && purpleArrivals_ < plan_.purpleCounter) w *= 2.5;
    if (rules_->State().m_ididNumEdge >= plan_.crossings && linesAt_[to] > 0) w *= 0.3;
    if (InFigure(cur, to)) w *= kFigureBonus;
    // A mirrored board keeps its lines mirrored where the walk allows.
    if (!mirror_.empty()) {
        const int mc = mirror_[static_cast<std::size_t>(cur)], mt = mirror_[static_cast<std::size_t>(to)];
        if (HasCell(mc, mt) || (mc == to && mt == cur)) w *= kMirrorBonus;
    }
    return w * ArrivalBonus(to);
}

bool StrokeWalk::LiveRowEmpty(int node) const {
    for (int c = 0; c < level_.numNode; ++c) {
        if (rules_->LiveCell(node, c) != 0) return false;
    }
    return true;
}

std::vector<int> StrokeWalk::NewEnds(int from) const {
    std::vector<int> ends;
    for (int to : candidates_.From(from)) {
        if (CanAddLine(from, to)) ends.push_back(to);
    }
    return ends;
}

// The stroke waits at the warp maker: pick the far end (an ordinary node, not joined to the maker,
// with a line to leave by, laid first if it has none), far from the maker.
bool StrokeWalk::MakeWarp() {
    const int maker = level_.warpmakersrc;
    std::vector<int> targets;
    std::vector<double> weights;
    for (int t = 0; t < level_.numNode; ++t) {
        if (t == maker || rules_->NodeTypeOf(t) != NODE_TYPE::BLUE || HasCell(maker, t)) continue;
        if (LiveRowEmpty(t) && NewEnds(t).empty()) continue;
        targets.push_back(t);
        weights.push_back(Distance(nodes_[maker], nodes_[t]) / LayoutSpacing(level_.numNode) *
                          (linesAt_[t] == 0 ? 2.0 : 1.0));
    }
    const int pick = rng_->PickWeighted(weights);
    if (pick < 0) return false;
    const int target = targets[static_cast<std::size_t>(pick)];
    if (LiveRowEmpty(target)) {
        const std::vector<int> ends = NewEnds(target);
        AddNewLine(target, ends[rng_->Below(static_cast<std::uint32_t>(ends.size()))]);
    }
    lastStepCounted_ = false;
    return rules_->MakeSilverWarp(target).made;
}

// ---- finishing --------------------------------------------------------------------------------------

bool StrokeWalk::SpecialsDone() const {
    const auto used = [&](int a, int b) {
        return a == -1 || (rules_->LiveCell(a, b) == 0 && rules_->LiveCell(b, a) == 0);
    };
    const bool magentaUsed = level_.magentasrc == -1 ||
                             (used(level_.magentasrc, level_.magentao) && used(level_.magentasrc, level_.magentax));
    // With two lines at the warp maker, and at one warp node, no stroke can get round using them:
    // it must arrive there at least once.
    const auto lines = [&](int n) { return n == -1 ? 0 : linesAt_[static_cast<std::size_t>(n)]; };
    const bool makerUsed = level_.warpmakersrc == -1 ||
                           (rules_->State().warpmakerdest != -1 && lines(level_.warpmakersrc) >= 2);
    const bool warpPairNeeded = level_.warp1 == -1 ||
                                (warpPairUsed_ && std::max(lines(level_.warp1), lines(level_.warp2)) >= 2);
    return used(level_.greensrc, level_.greendest) && magentaUsed && used(level_.purplesrc, level_.purpledest) &&
           makerUsed && warpPairNeeded;
}

bool StrokeWalk::Finished() const {
    const StrokeState& s = rules_->State();
    if (s.m_bmakewarp || s.m_ididNumEdge < plan_.crossings || !lastStepCounted_) return false;
    if (std::find(linesAt_.begin(), linesAt_.end(), 0) != linesAt_.end()) return false;
    // Dead ends beyond the stroke's two ends make a board look like loose twigs.
    if (std::count(linesAt_.begin(), linesAt_.end(), 1) > kMaxDeadEnds) return false;
    return SpecialsDone() && !HasUntouchedLine();
}

// A line laid but never crossed (the far end of the warp gets one before the stroke lands there).
bool StrokeWalk::HasUntouchedLine() const {
    for (const BoardLine& l : lines_) {
        const int ab = level_.GetEdge(l.a, l.b);
        const int ba = level_.GetEdge(l.b, l.a);
        const bool counted = ab == EdgeCode::Plain || ab == EdgeCode::Double || ba == EdgeCode::Plain ||
                             ba == EdgeCode::Double;
        if (counted && l.a != level_.magentasrc && l.b != level_.magentasrc && rules_->LiveCell(l.a, l.b) == ab &&
            rules_->LiveCell(l.b, l.a) == ba) {
            return true;
        }
    }
    return false;
}

// A double line the walk crossed only once becomes a plain one. Returns the double lines kept.
int StrokeWalk::SettleDoubles() {
    int kept = 0;
    for (const BoardLine& l : lines_) {
        for (auto [a, b] : {std::pair{l.a, l.b}, std::pair{l.b, l.a}}) {
            if (level_.GetEdge(a, b) != EdgeCode::Double) continue;
            if (rules_->LiveCell(a, b) == 0) {
                ++kept;
                break;
            }
            level_.SetEdge(a, b, EdgeCode::Plain);
            if (level_.GetEdge(b, a) == EdgeCode::Double) level_.SetEdge(b, a, EdgeCode::Plain);
        }
    }
    return kept;
}

// The purple line was open for the walk: it now needs the arrivals the walk made before crossing it.
void StrokeWalk::LockPurple() {
    if (level_.purplesrc == -1) return;
    const int locked = EdgeCode::PurpleOpen + std::min(purpleArrivals_, plan_.purpleCounter);
    level_.SetEdge(level_.purplesrc, level_.purpledest, locked);
    level_.SetEdge(level_.purpledest, level_.purplesrc, locked);
}

std::optional<LevelModel> StrokeWalk::Finish() {
    const int doubles = SettleDoubles();
    if (doubles < plan_.doubles.min || oneWays_ < plan_.oneWays.min || oranges_ < plan_.oranges.min)
        return std::nullopt;
    LockPurple();
    level_.numEdge = rules_->State().m_ididNumEdge;
    // The walked stroke, played again on the finished level with the marks it gets there, is the solution.
    std::optional<std::vector<std::int32_t>> solution = PlayStroke(level_, rules_->State().m_vsolve);
    if (!solution) return std::nullopt;
    level_.Solution = std::move(*solution);
    LevelReadResult read = ReadLevelText(WriteLevelText(level_), {});
    if (!read.ok || CheckGeometry(read.model) || OfferedCrossings(read.model) != read.model.numEdge) {
        return std::nullopt;
    }
    return std::move(read.model);
}

}  // namespace ryn::levelgen

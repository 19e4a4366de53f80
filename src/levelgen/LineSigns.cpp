// Sign placement and visibility.
#include "levelgen/LineSigns.h"

#include <algorithm>

#include "levelgen/PlayArea.h"
#include "linerules/EdgeCode.h"

namespace ryn::levelgen {

namespace {

constexpr double kThreeEighths = 0.375;

// The purple dots have no single place, so their radius is 0 and SignFault tests just the middle
// point of their line.
double RadiusOf(SignKind kind) {
    switch (kind) {
        case SignKind::Arrow: return PieceSizes::kArrowLength / 2.0;
        case SignKind::GreenArrow: return PieceSizes::kGreenArrowLength / 2.0;
        case SignKind::MagentaMark: return PieceSizes::kMagentaSignSize / 2.0;
        case SignKind::PurpleDots: return 0.0;
    }
    return 0.0;
}

// The code towards the head is plain or double and the way back is closed, so a double line open
// in one direction counts as well.
bool IsOneWay(int ab, int ba) { return (ab == EdgeCode::Plain || ab == EdgeCode::Double) && ba == EdgeCode::None; }

// Compares end by end, so both lines must name their nodes in the same order; Ordered puts the
// lower number first, turning 5 and 2 into 2-5.
bool SameLine(const BoardLine& a, const BoardLine& b) { return a.a == b.a && a.b == b.b; }

BoardLine Ordered(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

std::string Name(const LineSign& s) {
    const char* kind = s.kind == SignKind::Arrow         ? "arrow"
                       : s.kind == SignKind::GreenArrow  ? "green arrow"
                       : s.kind == SignKind::MagentaMark ? "magenta sign"
                                                         : "purple line";
    return std::string(kind) + " of line " + std::to_string(s.line.a) + "-" + std::to_string(s.line.b);
}

}  // namespace

// The place is measured from the tail, so swapping tail and head moves an arrow. From (200, 400)
// to (600, 400) an arrow sits at x = 200 + 0.375 * 400 = 350, a magenta mark at x = 400.
LineSign SignOn(const BoardLine& line, SignKind kind, Point tail, Point head) {
    const double along = kind == SignKind::Arrow || kind == SignKind::GreenArrow ? kThreeEighths : 0.5;
    return {line, kind, tail + along * (head - tail), RadiusOf(kind), Distance(tail, head)};
}

std::vector<LineSign> LineSignsOf(const LevelModel& level) {
    std::vector<LineSign> signs;
    const auto add = [&](int tail, int head, SignKind kind) {
        signs.push_back(SignOn(Ordered(tail, head), kind, NodePoint(level, tail), NodePoint(level, head)));
    };
    // Both orders of a pair are visited, and a one-way line matches in just one of them, with `a`
    // as its tail. A line from 4 to 1 is stored as 1-4, but its arrow is still placed from node 4.
    for (int a = 0; a < level.numNode; ++a) {
        for (int b = 0; b < level.numNode; ++b) {
            if (a != b && IsOneWay(level.GetEdge(a, b), level.GetEdge(b, a))) add(a, b, SignKind::Arrow);
        }
    }
    if (level.greensrc != -1) add(level.greensrc, level.greendest, SignKind::GreenArrow);
    if (level.magentasrc != -1) {
        if (level.magentao != -1) add(level.magentasrc, level.magentao, SignKind::MagentaMark);
        if (level.magentax != -1) add(level.magentasrc, level.magentax, SignKind::MagentaMark);
    }
    if (level.purplesrc != -1) add(level.purplesrc, level.purpledest, SignKind::PurpleDots);
    return signs;
}

// `lines` and `lineEnds` must run in parallel: entry i of both describes the same line. The first
// fault found is returned, in the order length, nodes, lines.
std::optional<std::string> SignFault(const LineSign& sign, const std::vector<Point>& nodes,
                                     const std::vector<Segment>& lines, const std::vector<BoardLine>& lineEnds) {
    if (sign.length < PlayArea::kMinSignedLineLength) {
        return Name(sign) + " is " + std::to_string(static_cast<int>(sign.length)) + " long, under 250";
    }
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        if (Distance(sign.centre, nodes[n]) < PlayArea::kNodeRadius + sign.radius) {
            return Name(sign) + " lies under node " + std::to_string(n);
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The sign's centre lies on its own line, at distance 0, so without this skip each sign
        // would fail.
        if (SameLine(lineEnds[i], sign.line)) continue;
        if (DistanceToSegment(sign.centre, lines[i]) < PlayArea::kSignLineClearance) {
            return Name(sign) + " lies within 30 of line " + std::to_string(lineEnds[i].a) + "-" +
                   std::to_string(lineEnds[i].b);
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckSigns(const LevelModel& level) {
    std::vector<Point> nodes;
    for (int n = 0; n < level.numNode; ++n) nodes.push_back(NodePoint(level, n));
    // `lines` is filled from `ends` in the same order, which gives SignFault its matching indices.
    const std::vector<BoardLine> ends = BoardLines(level);
    std::vector<Segment> lines;
    for (const BoardLine& l : ends) lines.push_back(LineSegment(level, l));
    for (const LineSign& sign : LineSignsOf(level)) {
        if (auto fault = SignFault(sign, nodes, lines, ends)) return fault;
    }
    return std::nullopt;
}

double ShortestSignedLine(const LevelModel& level) {
    double shortest = 0.0;
    // A shortest of 0 means no sign has been seen yet, so the first length is taken as it is; a
    // plain minimum would stay at 0.
    for (const LineSign& s : LineSignsOf(level)) shortest = shortest == 0.0 ? s.length : std::min(shortest, s.length);
    return shortest;
}

}  // namespace ryn::levelgen

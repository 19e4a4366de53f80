// The board checks over the level generator's own geometry and sign placement.
#include "leveledit/BoardProblems.h"

#include "levelgen/LineSigns.h"
#include "levelgen/PlayArea.h"

namespace ryn::leveledit {

namespace {

using levelgen::BoardLine;
using levelgen::Distance;
using levelgen::NodePoint;
namespace PlayArea = levelgen::PlayArea;

// What the checks share: the level, its lines worked out once, and the list they append to. The
// level and the list are references, so both must outlive the Board.
struct Board {
    const LevelModel& level;
    std::vector<BoardLine> lines;
    std::vector<Problem>& out;
};

void CheckNodes(Board& board) {
    const LevelModel& level = board.level;
    // 18 nodes pass and 19 are reported. The problem marks no node, as it is about the whole
    // board, and the other checks still run.
    if (level.numNode > kShippedNodeLimit) board.out.push_back({ProblemKind::TooManyNodes, {}, {}});
    for (int i = 0; i < level.numNode; ++i) {
        const Node& n = level.nodeList[static_cast<std::size_t>(i)];
        if (!PlayArea::Contains(n.x, n.y)) board.out.push_back({ProblemKind::NodeOutside, {i}, {}});
        // Looking only at lower indices compares each pair once and never a node with itself.
        // Nodes exactly the minimum distance apart pass.
        for (int j = 0; j < i; ++j) {
            if (Distance(NodePoint(level, i), NodePoint(level, j)) < PlayArea::kMinNodeDistance) {
                board.out.push_back({ProblemKind::NodesTooClose, {j, i}, {}});
            }
        }
    }
}

void CheckLines(Board& board) {
    for (std::size_t i = 0; i < board.lines.size(); ++i) {
        const BoardLine& line = board.lines[i];
        const levelgen::Segment s = levelgen::LineSegment(board.level, line);
        for (int n = 0; n < board.level.numNode; ++n) {
            // A line's own end nodes lie at distance 0 from it and would be reported for every
            // line.
            if (n == line.a || n == line.b) continue;
            if (levelgen::DistanceToSegment(NodePoint(board.level, n), s) < PlayArea::kLineClearance) {
                board.out.push_back({ProblemKind::LineThroughNode, {n}, {line}});
            }
        }
        // Only earlier lines are compared, so an overlapping pair is reported once, with the
        // earlier line first.
        for (std::size_t j = 0; j < i; ++j) {
            if (levelgen::SegmentsOverlap(s, levelgen::LineSegment(board.level, board.lines[j]))) {
                board.out.push_back({ProblemKind::LinesOverlap, {}, {board.lines[j], line}});
            }
        }
    }
}

// The ends are compared in order, so a line stored as 2-5 would not match 5-2; both sides must
// keep a < b.
bool SameLine(const BoardLine& a, const BoardLine& b) { return a.a == b.a && a.b == b.b; }

// The first reason one sign does not show, as the generator judges it.
void CheckSign(Board& board, const levelgen::LineSign& sign) {
    // The tests run from length to nodes to other lines, and each returns on a hit. A short line
    // whose sign also lies under a node is therefore reported as too short only.
    if (sign.length < PlayArea::kMinSignedLineLength) {
        board.out.push_back({ProblemKind::SignTooShort, {}, {sign.line}});
        return;
    }
    for (int n = 0; n < board.level.numNode; ++n) {
        // The two radii add up to the distance at which the sign's circle just touches the node's
        // disc; touching passes, overlapping does not.
        if (Distance(sign.centre, NodePoint(board.level, n)) < PlayArea::kNodeRadius + sign.radius) {
            board.out.push_back({ProblemKind::SignUnderNode, {n}, {sign.line}});
            return;
        }
    }
    for (const BoardLine& other : board.lines) {
        if (SameLine(other, sign.line)) continue;
        const levelgen::Segment s = levelgen::LineSegment(board.level, other);
        if (levelgen::DistanceToSegment(sign.centre, s) < PlayArea::kSignLineClearance) {
            board.out.push_back({ProblemKind::SignNearLine, {}, {sign.line, other}});
            return;
        }
    }
}

void CheckMagenta(Board& board) {
    const LevelModel& level = board.level;
    // -1 stands for none, so a board without a magenta node passes. With the node at 4, an open
    // line and magentax at -1, node 4 is reported.
    if (level.magentasrc == -1 || (level.magentao != -1 && level.magentax != -1)) return;
    board.out.push_back({ProblemKind::MagentaUnpaired, {level.magentasrc}, {}});
}

}  // namespace

// The list is declared before the Board that refers to it. Problems come out in the order of the
// checks: nodes, lines, signs, magenta. An empty list means no rule was found broken.
std::vector<Problem> FindProblems(const LevelModel& level) {
    std::vector<Problem> out;
    Board board{level, levelgen::BoardLines(level), out};
    CheckNodes(board);
    CheckLines(board);
    for (const levelgen::LineSign& sign : levelgen::LineSignsOf(level)) CheckSign(board, sign);
    CheckMagenta(board);
    return out;
}

}  // namespace ryn::leveledit

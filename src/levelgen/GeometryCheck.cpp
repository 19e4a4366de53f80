// Board rule checks over nodes and drawn lines.
#include "levelgen/GeometryCheck.h"

#include <vector>

#include "levelgen/BoardLines.h"
#include "levelgen/LineSigns.h"
#include "levelgen/PlayArea.h"

namespace ryn::levelgen {

namespace {

// Checks a board against the layout rules and returns the reason for the first one broken, or
// nothing when all hold. CheckGeometry goes from the node count to the nodes, then the drawn
// lines, then the signs, and stops at the first reason, so a board with several faults reports
// just one.
std::string NodeName(int n) { return "node " + std::to_string(n); }
std::string LineName(const BoardLine& l) { return "line " + std::to_string(l.a) + "-" + std::to_string(l.b); }

std::optional<std::string> CheckNodes(const LevelModel& level) {
    for (int i = 0; i < level.numNode; ++i) {
        const Node& n = level.nodeList[static_cast<std::size_t>(i)];
        if (!PlayArea::Contains(n.x, n.y)) {
            return NodeName(i) + " at (" + std::to_string(n.x) + ", " + std::to_string(n.y) +
                   ") lies outside the play area";
        }
        // Looking only at earlier nodes tests each pair once. The comparison is strict, so two
        // nodes exactly at the minimum distance pass.
        for (int j = 0; j < i; ++j) {
            if (Distance(NodePoint(level, i), NodePoint(level, j)) < PlayArea::kMinNodeDistance) {
                return NodeName(j) + " and " + NodeName(i) + " are closer than 180 (discs under 60 apart)";
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckLines(const LevelModel& level) {
    const std::vector<BoardLine> lines = BoardLines(level);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Segment s = LineSegment(level, lines[i]);
        for (int n = 0; n < level.numNode; ++n) {
            // A line touches its own end nodes, which would otherwise fail the clearance test.
            if (n == lines[i].a || n == lines[i].b) continue;
            if (DistanceToSegment(NodePoint(level, n), s) < PlayArea::kLineClearance) {
                return LineName(lines[i]) + " passes within 60 of " + NodeName(n);
            }
        }
        // Each line is held against the earlier ones only, so a pair is tested once and a line is
        // never compared with itself.
        for (std::size_t j = 0; j < i; ++j) {
            if (SegmentsOverlap(s, LineSegment(level, lines[j]))) {
                return LineName(lines[j]) + " and " + LineName(lines[i]) + " overlap";
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckGeometry(const LevelModel& level) {
    // Has to come first: the later checks index the node list up to numNode without a bounds
    // check.
    if (static_cast<int>(level.nodeList.size()) != level.numNode) return "node list and node count differ";
    if (auto reason = CheckNodes(level)) return reason;
    if (auto reason = CheckLines(level)) return reason;
    return CheckSigns(level);
}

}  // namespace ryn::levelgen

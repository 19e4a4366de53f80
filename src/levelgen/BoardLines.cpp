// Drawn lines of a level.
#include "levelgen/BoardLines.h"

#include "linerules/EdgeCode.h"

namespace ryn::levelgen {

// Turns the edge matrix into the list of visible lines and gives their end points as geometry for
// measuring.
bool IsDrawnCode(int code) {
    return code != EdgeCode::None && code != EdgeCode::WarpLink && code != EdgeCode::MadeWarpLink;
}

std::vector<BoardLine> BoardLines(const LevelModel& level) {
    std::vector<BoardLine> lines;
    for (int a = 0; a < level.numNode; ++a) {
        for (int b = a + 1; b < level.numNode; ++b) {
            // Either cell is enough, so a one-way line counts whichever way it points. Starting b
            // past a lists each pair once, with a < b.
            if (IsDrawnCode(level.GetEdge(a, b)) || IsDrawnCode(level.GetEdge(b, a))) lines.push_back({a, b});
        }
    }
    return lines;
}

Point NodePoint(const LevelModel& level, int node) {
    const Node& n = level.nodeList[static_cast<std::size_t>(node)];
    return {static_cast<double>(n.x), static_cast<double>(n.y)};
}

Segment LineSegment(const LevelModel& level, const BoardLine& line) {
    return {NodePoint(level, line.a), NodePoint(level, line.b)};
}

}  // namespace ryn::levelgen

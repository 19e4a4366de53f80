// The board rules the shipped levels keep, checked live on the level being built: every broken rule,
// with the nodes and lines it is about, so the editor can mark them and say why in one line.
#pragma once

#include <vector>

#include "levelgen/BoardLines.h"
#include "linerules/LevelModel.h"

namespace ryn::leveledit {

// The shipped boards hold at most this many nodes; the verdict is quick up to here.
inline constexpr int kShippedNodeLimit = 18;

enum class ProblemKind {
    TooManyNodes,
    NodeOutside,      // of the play area, clear of the top bar and the bottom buttons
    NodesTooClose,    // their discs have too little room between them
    LineThroughNode,  // a line runs too close past a node it does not join
    LinesOverlap,
    SignTooShort,  // the line is too short to show its sign beside its nodes
    SignUnderNode,
    SignNearLine,     // another line runs too close past the sign
    MagentaUnpaired,  // the magenta node lacks its open or its closed line
};

struct Problem {
    ProblemKind kind = ProblemKind::TooManyNodes;
    std::vector<int> nodes;                  // to mark
    std::vector<levelgen::BoardLine> lines;  // to mark, each with a < b
};

std::vector<Problem> FindProblems(const LevelModel& level);

}  // namespace ryn::leveledit

// How hard a block level is for a player, measured as guesswork: the number of ways to put every
// block somewhere on the board where it fits the pre-filled values, against the number of ways that
// solve it, in bits. A board of many blocks that each fit many places, with few arrangements that
// work, is hard; two blocks with one place each is easy.
#pragma once

#include <cstdint>
#include <vector>

#include "blockrules/ZelLevel.h"

namespace ryn::zelgen {

struct LevelGrade {
    int blocks = 0;
    int boardCells = 0;
    int stackedCells = 0;   // board cells that take more than one block
    int prefilledCells = 0;
    double placementBits = 0;     // sum over blocks of log2(open positions)
    std::uint64_t solutions = 0;  // distinct arrangements
    double solutionBits = 0;      // log2 of the solving arrangements, blocks of one kind told apart
    std::uint64_t nodes = 0;      // the solver's placements tried
    double score = 0;             // placementBits - solutionBits
};

LevelGrade GradeLevel(const ZelLevel& level);

}  // namespace ryn::zelgen

// How hard a block level is, by three measures of one kind each: the tries a simulated player
// needs (BlockPlayers), the tries random placements need (1 / their clear chance) and the
// placements the exact solver tries to find every solution. The difficulty figure is their
// geometric mean, so each weighs alike. Beside it, the guesswork in bits: the ways to put every
// block where it fits the pre-filled values against the ways that solve it.
#pragma once

#include <cstdint>
#include <vector>

#include "blockrules/ZelLevel.h"

namespace ryn::zelgen {

struct LevelGrade {
    int blocks = 0;
    int boardCells = 0;
    int stackedCells = 0;  // board cells that take more than one block
    int prefilledCells = 0;
    double placementBits = 0;     // sum over blocks of log2(open positions)
    std::uint64_t solutions = 0;  // distinct arrangements
    double solutionBits = 0;      // log2 of the solving arrangements, blocks of one kind told apart
    std::uint64_t nodes = 0;      // the solver's placements tried: its effort
    double score = 0;             // placementBits - solutionBits
    double playerTries = 1;       // the player model's difficulty
    double randomChance = 1;      // random placements' clear chance
    double figure = 1;            // geometric mean of playerTries, 1 / randomChance and nodes
};

LevelGrade GradeLevel(const ZelLevel& level);

}  // namespace ryn::zelgen

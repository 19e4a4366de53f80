// The shipped line levels as the level benchmarks read them.
#pragma once

#include <vector>

#include "linerules/LevelModel.h"

namespace ryn::levelgen {

struct ShippedLevel {
    int world = 0;
    LevelModel model;
};

// Every shipped level, world by world; a file that cannot be read ends the program with its reason.
std::vector<ShippedLevel> ReadShippedLevels();

}  // namespace ryn::levelgen

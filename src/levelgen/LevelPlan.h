// What one generated level is to hold: its size, how many counted crossings to aim for, and how many
// of each special element.
#pragma once

#include "levelgen/MechanicSchedule.h"

namespace ryn::levelgen {

struct CountRange {
    int min = 0;
    int max = 0;
};

struct LevelPlan {
    int nodes = 3;
    int crossings = 3;  // counted crossings the stroke aims for
    CountRange doubles;
    CountRange oneWays;
    CountRange oranges;
    bool warpPair = false;
    bool greenArrow = false;
    bool magenta = false;
    int purpleCounter = 0;  // 0: no purple line
    bool warpMaker = false;
};

}  // namespace ryn::levelgen

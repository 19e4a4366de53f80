// What each weekday's level is: Monday easiest, Sunday hardest. Each day has a band of the
// difficulty figure (the grader's, which orders the shipped worlds), a board size that tends to land
// in it, and the mechanics it may use, so the week runs through all of them.
#pragma once

#include <vector>

#include "linerules/Mechanic.h"

namespace ryn::daily {

struct FigureBand {
    double low = 1.0;   // included
    double high = 1.0;  // excluded
    bool Holds(double figure) const { return figure >= low && figure < high; }
};

struct DaySchedule {
    FigureBand band;
    int minNodes = 4;
    int maxNodes = 6;
    double density = 1.2;  // counted crossings per node
    std::vector<Mechanic> mechanics;
};

// Monday 1 to Sunday 7.
const DaySchedule& ScheduleOf(int isoWeekday);

}  // namespace ryn::daily

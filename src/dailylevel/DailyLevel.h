// The day's level, made from its date alone: every player on the same date gets the same board, on
// every machine. Tries are seeded by the date's text and built by the level generator's walk on the
// weekday's plan; a try that keeps the board rules is judged cheapest first (the uninformed player's
// measure must point near the band, no stroke may clear it by chance, the solver must clear every
// numbering within a small budget and with the uninformed player point near the band, and only then
// does the player model run), and the first whose figure lies in the weekday's band is the day's
// level. A try outside the band steers the next ones to a board one
// node larger or smaller, so the search walks into the band within a few grades.
#pragma once

#include <string>

#include "daily/CalendarDay.h"
#include "levelgen/Difficulty.h"
#include "levelgen/LayoutFamily.h"
#include "linerules/LevelModel.h"

namespace ryn::daily {

struct DailyLevel {
    Day day;
    LevelModel model;  // as the reader reads the text, without screen margins
    std::string text;  // the level file's text
    levelgen::LayoutFamily family = levelgen::LayoutFamily::Scatter;
    levelgen::Difficulty grade;
    bool inBand = false;  // false only when every try missed the band: the nearest is taken
    int tries = 0;        // walks tried, built or not
    int graded = 0;       // tries the grader measured
};

DailyLevel MakeDailyLevel(Day day);

}  // namespace ryn::daily

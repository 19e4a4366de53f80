// What each block operation changed, so the play scene can follow with colours, tweens and sound
// without working the rules out again.
#pragma once

#include <vector>

namespace ryn {

// A block taken off the board: its strength has left its cells.
struct LiftReport {
    std::vector<int> uncovered;  // other blocks overlapping its rectangle; they show their lowered sums
};

// The landing shadow for a candidate position.
struct ShadowReport {
    bool visible = false;   // some cell would lie on the board; otherwise the shadow hides
    std::vector<int> sums;  // per cell, in list order: the value with the block dropped at its position
};

struct DropReport {
    std::vector<int> values;  // per cell, in list order: the cell's new value
    bool cleared = false;     // every board cell now holds exactly 3
};

}  // namespace ryn

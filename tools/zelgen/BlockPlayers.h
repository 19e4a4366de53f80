// The player model of a block level: simulated players put the blocks down one at a time where the
// rules take them wholly on the board, until the board clears or nothing fits. They look one step
// ahead (PlacementBoard's safe positions): with a chance that is their skill (three kinds, as for
// the line levels) a player sees which block has the fewest safe places and puts it down first,
// and gives up a board where some block has none; else they take any block that fits. A position
// that is a mistake they spot with the same chance and pass over while another remains. The
// difficulty is the tries they need on average, 1 / mean clear chance. The draws come from a fixed
// seed, so a file always grades the same.
#pragma once

#include <array>

#include "blockrules/ZelLevel.h"

namespace ryn::zelgen {

inline constexpr std::array<double, 3> kBlockPlayerSkills{0.35, 0.65, 0.9};

struct BlockPlayerGrade {
    double difficulty = 1.0;  // tries needed on average
    int tries = 0;
};

BlockPlayerGrade GradeForBlockPlayers(const ZelLevel& level);

}  // namespace ryn::zelgen

// What taking back the last step changed.
#pragma once

#include <cstdint>

namespace ryn {

struct UndoReport {
    bool undone = false;                  // a step was taken back (false: there was none)
    bool reset = false;                   // the board went back to idle: the caller resets the drawing
    bool warpUnmade = false;              // the step taken back had made the warp
    std::int32_t unmadeWarpNode = -1;     // that warp's far end, BLUE again
    bool unmadeWarpNodeWasStart = false;  // ... and it is the stroke's start node
    bool arrowReversed = false;           // the green arrow turned back
    bool marksSwapped = false;            // the magenta O and X swapped back
    bool purpleRaised = false;            // the purple counter went back up (edge and counter to redraw)
    bool segmentRemoved = false;          // the latest stroke segment is to be removed
    std::int32_t current = -1;            // where the stroke now is
};

}  // namespace ryn

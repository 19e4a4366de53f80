// What one offered step changed, so the drawing side can follow without re-deriving the rules.
#pragma once

#include <cstdint>
#include <optional>

#include "linerules/StrokeSegment.h"

namespace ryn {

struct StepReport {
    bool accepted = false;                 // false: refused, nothing changed
    std::int32_t entry = -1;               // the step entry appended to the stroke list
    bool counted = false;                  // the crossing counted towards the level's edge count
    bool warpedToPartner = false;          // arrived at a warp node, carried on from its partner
    bool movedThroughMadeWarp = false;     // arrived at an end of the made warp, carried to the other
    bool awaitingWarpTarget = false;       // arrived at the warp maker with no warp made yet
    bool arrowReversed = false;            // the green arrow turned half a turn
    bool marksSwapped = false;             // the magenta O and X swapped
    bool purpleLowered = false;            // the purple counter went down by one
    bool purpleUnchanged = false;          // arrival at the purple node that could not lower it
    std::optional<StrokeSegment> segment;  // the line to draw; none for a refused step
    bool cleared = false;                  // the edge count has been reached
    std::int32_t current = -1;             // where the stroke now is, after any jumps
};

}  // namespace ryn

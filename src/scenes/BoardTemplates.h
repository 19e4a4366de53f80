// The templates the board is drawn from: node, edge line, stroke segment, locked purple line, one-way
// arrow and the pointer line. Nodes are anchored at the bottom-left corner of their container, so a
// node's anchored position is its place in the level file's layout.
#pragma once

#include "engine/Math.h"
#include "engine/Prefab.h"

namespace ryn::BoardTemplates {

// A circle image that catches touches, with a circle collider on the "Node" layer.
Prefab Node();
Prefab Edge();
// Drawn over the edge it crosses, in the colour the stroke gives it, on a band in the stroke colour.
Prefab Segment();
Prefab LockedPurple();
// On a halo of `halo`, the board's colour, so its tip stands apart from its line.
Prefab Arrow(Color halo);
// The rubber band from the stroke's node to the finger.
Prefab PointerLine(Color color, Color halo);

}  // namespace ryn::BoardTemplates

// The small pictures on the editor's tool buttons, so a kind is known by its look before its caption:
// a line kind as a short sample in the board's own colours (two strokes for the double line, an arrow
// head on the one-way and the green arrow, the warp's two ends), a node kind as a disc in its colour,
// the delete tool as a cross.
#pragma once

#include "engine/Math.h"
#include "leveledit/LineKind.h"
#include "linerules/NodeType.h"

namespace ryn {

class Engine;
class GameObject;

namespace EditorSwatches {

// Each drawn centred on `at` in `parent`; `ink` is the colour of what has no board colour.
void LineSample(Engine& engine, GameObject& parent, Vec2 at, leveledit::LineKind kind, Color ink);
void NodeDisc(Engine& engine, GameObject& parent, Vec2 at, NODE_TYPE kind);
void Cross(Engine& engine, GameObject& parent, Vec2 at, Color ink);

}  // namespace EditorSwatches
}  // namespace ryn

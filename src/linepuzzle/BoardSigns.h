// Placing the board's special signs and arrows: the direction angle between two points, the green
// arrow sign, the magenta O and X signs and the purple counter text. Shared by the level drawing and
// the stroke drawing, which must place them identically.
#pragma once

#include "engine/Math.h"

namespace ryn {

class GameObject;

namespace BoardSigns {

// Degrees counter-clockwise from the positive x axis of the vector from `from` to `to`.
float DirectionAngle(Vec3 from, Vec3 to);
// The point 3/8 of the way from `src` to `dest` (5/8 src + 3/8 dest), with z = 0.
Vec3 ThreeEighths(Vec3 src, Vec3 dest);
// The point half-way between, with z = 0: where a magenta sign sits on its edge.
Vec3 Midpoint(Vec3 a, Vec3 b);

void PlaceGreenArrow(GameObject& sign, Vec3 tail, Vec3 head, Color color);
void PlaceMagentaSigns(GameObject* open, GameObject* closed, Vec3 magenta, Vec3 openEnd, Vec3 closedEnd);
// The counter shows `counter` in white at `at`.
void PlacePurpleCounter(GameObject& counterText, int counter, Vec3 at);

}  // namespace BoardSigns
}  // namespace ryn

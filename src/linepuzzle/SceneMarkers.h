// Small moves the board drawing makes on markers, effects and lines: place, recolour, restart an
// animation, set a line's points. Each does nothing for an object the scene does not have.
#pragma once

#include "engine/Math.h"
#include "engine/ObjectRef.h"

namespace ryn::SceneMarkers {

// Where markers (hint, solution, current node), the pointer and the start label wait out of view: far
// enough left that no window shape shows them (a wide window's canvas reaches well past x = -5).
inline constexpr Vec3 kMarkerParking{-500, 1.6f, 90};
inline constexpr Vec3 kPointerParking{-500, 0, -1};
inline constexpr Vec3 kStartLabelParking{-500, 1, -1};

void MoveTo(const ObjectRef& object, Vec3 position);
// A short side-to-side shake that dies away and leaves the object where it was.
void Shake(const ObjectRef& object, float amplitude, float duration);
// The colour of the object's Image, or of its Text when it has no Image.
void Recolour(const ObjectRef& object, Color color);
void RestartAnimation(const ObjectRef& object);
// Point `index` of the object's two-point line.
void SetLinePoint(const ObjectRef& line, int index, Vec3 position);
// Both points and the colour of the object's two-point line: the board's edges and stroke segments.
void PlaceLine(GameObject& line, Vec3 from, Vec3 to, Color color);

}  // namespace ryn::SceneMarkers

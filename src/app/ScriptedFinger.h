// The screenshot run's virtual clock and finger: frames of a fixed 60 fps clock, so a picture is the
// same on every run, and strokes given in screen pixels, each pressed, dragged and lifted in turn.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace ryn {

class Engine;

namespace ScriptedFinger {

inline constexpr double kFrame = 1.0 / 60;
inline constexpr int kFramesPerDragSegment = 6;
// From a lift to the next press: long enough for a fade to the next scene or a pop-up's move.
inline constexpr double kBetweenStrokes = 1.0;

void RunFor(Engine& engine, double seconds);
// Each stroke is pressed at its first point, dragged through the others and lifted at its last; the
// strokes follow one another, and `settle` seconds run after the last lift. No strokes: nothing runs.
void Play(Engine& engine, const std::vector<std::vector<Vec2>>& strokes, double settle);

}  // namespace ScriptedFinger
}  // namespace ryn

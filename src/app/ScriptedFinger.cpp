// Strokes of the virtual finger.
#include "app/ScriptedFinger.h"

#include "engine/Engine.h"

namespace ryn::ScriptedFinger {

namespace {

void PlayStroke(Engine& engine, const std::vector<Vec2>& points) {
    if (points.empty()) return;
    engine.InjectPointerDown(points.front());
    engine.Tick(kFrame);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Steps run from 1 to 6, so the fractions go from 1/6 to 6/6 and the last move lands
        // exactly on the segment's end. A stroke of three points takes 1 + 12 + 1 = 14 frames.
        for (int step = 1; step <= kFramesPerDragSegment; ++step) {
            engine.InjectPointerMove(Lerp(points[i - 1], points[i], static_cast<float>(step) / kFramesPerDragSegment));
            engine.Tick(kFrame);
        }
    }
    engine.InjectPointerUp(points.back());
    engine.Tick(kFrame);
}

}  // namespace

void RunFor(Engine& engine, double seconds) {
    // The bound lies half a frame past the end, so rounding in the summed `t` cannot drop the last
    // frame: 1 second gives 61 ticks, 0 seconds gives one.
    for (double t = 0; t < seconds + kFrame / 2; t += kFrame) engine.Tick(kFrame);
}

void Play(Engine& engine, const std::vector<std::vector<Vec2>>& strokes, double settle) {
    if (strokes.empty()) return;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (i > 0) RunFor(engine, kBetweenStrokes);
        PlayStroke(engine, strokes[i]);
    }
    RunFor(engine, settle);
}

}  // namespace ryn::ScriptedFinger

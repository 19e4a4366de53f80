// Steady frames of the play scene on the largest board (6-100): tick, draw list and software rendering
// at 1080 x 1920, as the desktop loop runs them, while the finger drags, and once it is up again with
// only the ring round the stroke's end pulsing (the loop's calm rate, 15 frames a second).
#include <benchmark/benchmark.h>

#include <cmath>

#include "SceneFrameRig.h"
#include "linepuzzle/MapData.h"
#include "state/RynData.h"
#include "state/SceneNames.h"

namespace ryn {
namespace {

// 6-100 settled on screen; returns where its first node is.
Vec2 OpenLargestBoard(HeadlessHarness& harness) {
    RynData::World = 6;
    RynData::Level = 100;
    harness.LoadScene(SceneNames::Play);
    harness.Advance(1.5);
    return harness.ReferencePointOf(*MapData::instance->NodeObject(0));
}

void BM_PlayDragFrame(benchmark::State& state) {
    SceneFrameRig rig;
    HeadlessHarness& harness = rig.Harness();
    const Vec2 start = OpenLargestBoard(harness);
    harness.Press(start);
    float angle = 0;
    for (auto _ : state) {
        // The finger circles near its node without reaching another one.
        angle += 0.2f;
        harness.DragTo(start + Vec2{std::cos(angle), std::sin(angle)} * 30.0f, 1);
        rig.Draw();
    }
    harness.Release();
}
BENCHMARK(BM_PlayDragFrame)->Unit(benchmark::kMillisecond);

void BM_PlayCalmFrame(benchmark::State& state) {
    SceneFrameRig rig;
    HeadlessHarness& harness = rig.Harness();
    harness.Press(OpenLargestBoard(harness));
    harness.Release();
    harness.Advance(1);
    rig.Draw();
    constexpr double kCalmFrame = 1.0 / 15;
    for (auto _ : state) {
        harness.GetEngine().Tick(kCalmFrame);
        rig.Draw();
    }
}
BENCHMARK(BM_PlayCalmFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ryn

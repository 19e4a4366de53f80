// A steady frame of the play scene while the finger drags over the largest board (6-100): tick, draw
// list and software rendering at 1080 x 1920, as the desktop loop runs them.
#include <benchmark/benchmark.h>

#include <cmath>

#include "SceneFrameRig.h"
#include "linepuzzle/MapData.h"
#include "state/RynData.h"
#include "state/SceneNames.h"

namespace ryn {
namespace {

void BM_PlayDragFrame(benchmark::State& state) {
    SceneFrameRig rig;
    HeadlessHarness& harness = rig.Harness();
    RynData::World = 6;
    RynData::Level = 100;
    harness.LoadScene(SceneNames::Play);
    harness.Advance(1.5);
    const Vec2 start = harness.ReferencePointOf(*MapData::instance->NodeObject(0));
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

}  // namespace
}  // namespace ryn

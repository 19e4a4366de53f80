// A steady frame of the play scene while the finger drags over the largest board (6-100): tick, draw
// list and software rendering at 1080 x 1920, as the desktop loop runs them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/HeadlessHarness.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "linepuzzle/MapData.h"
#include "scenes/GameScenes.h"
#include "state/Config.h"
#include "state/RynData.h"

namespace ryn {
namespace {

void BM_PlayDragFrame(benchmark::State& state) {
    ::setenv(Config::kPathVariable, (std::filesystem::path(RYN_ASSET_DIR) / "config.json").c_str(), 1);
    Log quiet([](LogLevel, std::string_view) {});
    OffscreenRenderer renderer(1080, 1920, quiet);
    HeadlessHarness harness;
    harness.GetEngine().SetRenderer(&renderer);
    RegisterGameScenes(harness.GetEngine());
    RynData::World = 6;
    RynData::Level = 100;
    harness.LoadScene("Play");
    harness.Advance(1.5);
    const Vec2 start = harness.ReferencePointOf(*MapData::instance->NodeObject(0));
    harness.Press(start);
    DrawList frame;
    float angle = 0;
    for (auto _ : state) {
        // The finger circles near its node without reaching another one.
        angle += 0.2f;
        harness.DragTo(start + Vec2{std::cos(angle), std::sin(angle)} * 30.0f, 1);
        frame.Clear();
        harness.GetEngine().BuildDrawList(frame);
        renderer.Present(frame);
    }
    harness.Release();
    RynData::Reset();
}
BENCHMARK(BM_PlayDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ryn

// A steady frame of the play scene while the finger drags over the largest board (6-100): tick, draw
// list and software rendering at 1080 x 1920, as the desktop loop runs them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/HeadlessHarness.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "flow/StartupSteps.h"
#include "linepuzzle/MapData.h"
#include "scenes/GameScenes.h"
#include "state/Config.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/StoreBinding.h"

namespace ryn {
namespace {

void BM_PlayDragFrame(benchmark::State& state) {
    const std::filesystem::path config = std::filesystem::path(RYN_ASSET_DIR) / "config.json";
    ::setenv(Config::kPathVariable, config.c_str(), 1);
    Log quiet([](LogLevel, std::string_view) {});
    OffscreenRenderer renderer(1080, 1920, quiet);
    HeadlessHarness harness;
    harness.GetEngine().SetRenderer(&renderer);
    const StoreBinding binding(harness.Store(), Config::Load(config));
    RegisterGameScenes(harness.GetEngine());
    StartupSteps::OnSceneCreated(harness.GetEngine());
    StartupSteps::OnSceneStart(harness.GetEngine());
    RynData::World = 6;
    RynData::Level = 100;
    harness.LoadScene(SceneNames::Play);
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
    harness.GetEngine().Shutdown();  // the objects go while the store is still bound
    RynData::Reset();
}
BENCHMARK(BM_PlayDragFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ryn

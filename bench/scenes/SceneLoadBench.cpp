// Building each scene of the game: from LoadScene to its first frame drawn (the frame that applies
// the load, the frame that starts its components, the draw list and the software rendering at
// 540 x 960), with the run's local services made as the program makes them. A scene that builds in
// more than a few milliseconds would stall the fade that leads to it.
//
// BM_SceneToFirstFrame loads the scene again and again on one renderer, so from the second load on
// its texts are cached and an unchanged frame may come from the kept layer: the cost of coming back
// to a screen. BM_SceneToFirstFrameCold draws each load on a new renderer (no text rasterised yet,
// no layer kept): the cost of a screen's first visit in a run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/LocalServicesRun.h"
#include "engine/FileAssetSource.h"
#include "engine/HeadlessHarness.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "flow/StartupSteps.h"
#include "scenes/GameScenes.h"
#include "state/Config.h"
#include "state/RynData.h"
#include "state/SceneNames.h"
#include "state/SecurePlayerPrefs.h"
#include "state/StoreBinding.h"

namespace ryn {
namespace {

void BM_SceneToFirstFrame(benchmark::State& state, const std::string& scene, bool cold) {
    const FileAssetSource assets(RYN_ASSET_DIR);
    Config config = Config::Load(std::filesystem::path(RYN_ASSET_DIR) / Config::kAssetName);
    Log quiet([](LogLevel, std::string_view) {});
    auto renderer = std::make_unique<OffscreenRenderer>(540, 960, quiet, assets);
    HeadlessHarness harness({.screenWidth = 540, .screenHeight = 960});
    Engine& engine = harness.GetEngine();
    engine.GetLog().SetMinimumLevel(LogLevel::Error);
    engine.SetRenderer(renderer.get());
    {
        const StoreBinding binding(harness.Store(), config);
        LocalServicesRun services(CommandLine{}, config, engine);
        RegisterGameScenes(engine);
        StartupSteps::OnSceneCreated(engine);
        StartupSteps::OnSceneStart(engine);
        SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, 141);  // every world and page open
        RynData::World = 6;
        RynData::Level = 100;
        harness.LoadScene(SceneNames::Main);  // the surviving instances exist, as after start-up
        harness.RunFrames(2);
        DrawList frame;
        for (auto _ : state) {
            if (cold) {
                state.PauseTiming();
                renderer = std::make_unique<OffscreenRenderer>(540, 960, quiet, assets);
                engine.SetRenderer(renderer.get());
                state.ResumeTiming();
            }
            engine.LoadScene(scene);
            engine.Tick(HeadlessHarness::kFrame);  // builds the scene
            engine.Tick(HeadlessHarness::kFrame);  // its components start
            frame.Clear();
            engine.BuildDrawList(frame);
            renderer->Present(frame);
        }
        engine.Shutdown();  // the objects go while the services and the store are still bound
    }
    RynData::Reset();
}

const bool kRegistered = [] {
    for (const char* scene : SceneNames::All) {
        for (const bool cold : {false, true}) {
            const std::string name = std::string(cold ? "BM_SceneToFirstFrameCold/" : "BM_SceneToFirstFrame/") + scene;
            benchmark::RegisterBenchmark(name.c_str(), BM_SceneToFirstFrame, std::string(scene), cold)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace ryn

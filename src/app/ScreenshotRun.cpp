// The screenshot run: fixed virtual frames, optional strokes of the finger, one PNG.
#include "app/ScreenshotRun.h"

#include <utility>

#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/LocalServicesRun.h"
#include "app/ScriptedFinger.h"
#include "engine/Engine.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "state/RynData.h"
#include "state/StoreBinding.h"

namespace ryn {

int RunScreenshot(const CommandLine& options, Config& config, const std::shared_ptr<const AssetSource>& assets,
                  std::future<StoreKeys> keys) {
    Log log;
    const EngineConfig engineConfig = MakeEngineConfig(options, assets, log);
    OffscreenRenderer renderer(options.width, options.height, log, *assets);
    if (!renderer.Ok()) return 1;

    Engine engine(engineConfig);
    renderer.OpenFonts();  // while the store's keys are still being derived
    const StoreBinding binding(engine.GetStore(), config, std::move(keys));
    engine.SetRenderer(&renderer);
    engine.SetScreenSize(options.width, options.height);
    LocalServicesRun services(options, config, engine);
    RegisterScenes(engine);
    // A screenshot is no player's launch: a run that changes nothing stored then writes nothing.
    RynData::CountsLaunch = false;
    engine.LoadScene(StartScene(options, engine, log));
    ScriptedFinger::RunFor(engine, options.screenshotAfter);
    ScriptedFinger::Play(engine, options.touches, options.settleAfterTouches);
    DrawList frame;
    engine.BuildDrawList(frame);
    const bool saved = renderer.SaveFrame(frame, options.screenshot);
    engine.Shutdown();  // the objects go while the store is still bound
    if (!saved) return 1;
    log.Info("wrote " + options.screenshot.string());
    return 0;
}

}  // namespace ryn

#include "app/ScreenshotRun.h"

#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/sdl/OffscreenRenderer.h"

namespace ryn {

int RunScreenshot(const CommandLine& options, const std::filesystem::path& executable) {
    Log log;
    const EngineConfig config = MakeEngineConfig(options, executable, log);
    OffscreenRenderer renderer(options.width, options.height, log, config.assetRoot / "Sprites");
    if (!renderer.Ok()) return 1;

    Engine engine(config);
    engine.SetRenderer(&renderer);
    engine.SetScreenSize(options.width, options.height);
    RegisterScenes(engine);
    engine.LoadScene(StartScene(options, engine, log));
    // Frames of a 60 fps virtual clock, so the picture is the same on every run.
    constexpr double kFrame = 1.0 / 60;
    for (double t = 0; t < options.screenshotAfter + kFrame / 2; t += kFrame) engine.Tick(kFrame);
    DrawList frame;
    engine.BuildDrawList(frame);
    if (!renderer.SaveFrame(frame, options.screenshot)) return 1;
    log.Info("wrote " + options.screenshot.string());
    return 0;
}

}  // namespace ryn

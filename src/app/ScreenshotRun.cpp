// The screenshot run: fixed virtual frames, optional touches, one PNG.
#include "app/ScreenshotRun.h"

#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/LocalServicesRun.h"
#include "engine/Engine.h"
#include "engine/sdl/OffscreenRenderer.h"
#include "state/StoreBinding.h"

namespace ryn {

namespace {

// Frames of a 60 fps virtual clock, so the picture is the same on every run.
constexpr double kFrame = 1.0 / 60;
constexpr int kFramesPerDragSegment = 6;

// A finger pressed at the first point and dragged through the others, still held at the end.
void RunFor(Engine& engine, double seconds) {
    for (double t = 0; t < seconds + kFrame / 2; t += kFrame) engine.Tick(kFrame);
}

void PlayTouches(Engine& engine, const std::vector<Vec2>& points, double settle) {
    if (points.empty()) return;
    engine.InjectPointerDown(points.front());
    engine.Tick(kFrame);
    for (std::size_t i = 1; i < points.size(); ++i) {
        for (int step = 1; step <= kFramesPerDragSegment; ++step) {
            engine.InjectPointerMove(Lerp(points[i - 1], points[i], static_cast<float>(step) / kFramesPerDragSegment));
            engine.Tick(kFrame);
        }
    }
    RunFor(engine, settle);
}

}  // namespace

int RunScreenshot(const CommandLine& options, Config& config, const std::shared_ptr<const AssetSource>& assets) {
    Log log;
    const EngineConfig engineConfig = MakeEngineConfig(options, assets, log);
    OffscreenRenderer renderer(options.width, options.height, log, *assets);
    if (!renderer.Ok()) return 1;

    Engine engine(engineConfig);
    const StoreBinding binding(engine.GetStore(), config);
    engine.SetRenderer(&renderer);
    engine.SetScreenSize(options.width, options.height);
    LocalServicesRun services(options, config, engine);
    RegisterScenes(engine);
    engine.LoadScene(StartScene(options, engine, log));
    RunFor(engine, options.screenshotAfter);
    PlayTouches(engine, options.touches, options.settleAfterTouches);
    DrawList frame;
    engine.BuildDrawList(frame);
    const bool saved = renderer.SaveFrame(frame, options.screenshot);
    engine.Shutdown();  // the objects go while the store is still bound
    if (!saved) return 1;
    log.Info("wrote " + options.screenshot.string());
    return 0;
}

}  // namespace ryn

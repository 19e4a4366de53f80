// The window run: builds the SDL backend, then the engine on it, and runs the desktop loop.
#include "app/WindowRun.h"

#include <random>
#include <utility>

#include "app/AppSetup.h"
#include "app/CommandLine.h"
#include "app/LocalServicesRun.h"
#include "app/RendererMemo.h"
#include "engine/Engine.h"
#include "engine/sdl/DesktopLoop.h"
#include "engine/sdl/GpuDevices.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/WindowRenderer.h"
#include "state/StoreBinding.h"

namespace ryn {

int RunInWindow(const CommandLine& options, Config& config, const std::shared_ptr<const AssetSource>& assets,
                std::future<StoreKeys> keys) {
    Log log;
    // The backend outlives the engine: destroying scene objects may still play or stop sounds.
    SdlWindow window("Ryn", options.width, options.height, log);
    if (!window.Ok()) return 1;
    window.SetIcon(*assets, "icons/ryn-128.png", log);
    // Without a display SDL would run the game in a window nobody sees; asking for such a driver
    // on purpose (SDL_VIDEODRIVER) is still allowed.
    if (window.Invisible() && !SDL_getenv("SDL_VIDEODRIVER")) {
        log.Error("no display to open the window on; use --screenshot FILE to render without one");
        return 1;
    }
    EngineConfig engineConfig = MakeEngineConfig(options, assets, log);
    // A played game draws differently at every start; screenshots keep the fixed seed.
    engineConfig.seed = static_cast<std::uint32_t>(std::random_device{}());
    const bool noGpu = !GpuDevices::Present();
    if (noGpu) log.Info("no GPU device on this machine; drawing with the software renderer");
    WindowRenderer renderer(window.Get(), log, *assets, noGpu || RendererMemo::SoftwareKnown(engineConfig.dataFolder));
    if (!renderer.Ok()) return 1;
    if (renderer.FoundOpenGlOnTheCpu()) RendererMemo::RememberSoftware(engineConfig.dataFolder, log);
    SdlAudioDevice audio(log);
    SdlDevice device(window.Get(), log);

    Engine engine(engineConfig);
    renderer.OpenFonts();  // while the store's keys are still being derived
    const StoreBinding binding(engine.GetStore(), config, std::move(keys));
    engine.SetRenderer(&renderer);
    engine.SetAudioDevice(&audio);
    engine.SetDevice(&device);
    engine.SetScreenSize(renderer.PixelWidth(), renderer.PixelHeight());
    LocalServicesRun services(options, config, engine);
    RegisterScenes(engine);
    engine.LoadScene(StartScene(options, engine, log));
    DesktopLoop(engine, window, renderer).Run();
    // The exit dialog has given the cloud work its bounded wait before it left; a closed window gives it now.
    services.FinishCloudWork(device.LeaveAsked() ? std::chrono::milliseconds{0} : LocalServicesRun::kExitWait);
    engine.Shutdown();  // the objects go while the store is still bound
    return 0;
}

}  // namespace ryn

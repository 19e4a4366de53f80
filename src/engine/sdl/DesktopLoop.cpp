// DesktopLoop: waits for events or the next frame, ticks, and skips presenting unchanged frames.
#include "engine/sdl/DesktopLoop.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/sdl/DrawListCompare.h"
#include "engine/sdl/ProcessClock.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/VisibleItems.h"
#include "engine/sdl/WindowRenderer.h"

namespace ryn {

DesktopLoop::DesktopLoop(Engine& engine, SdlWindow& window, WindowRenderer& renderer)
    : engine_(engine), window_(window), renderer_(renderer), input_(window) {}

void DesktopLoop::Run() {
    while (PumpEvents()) {
        Frame();
        if (engine_.QuitRequested()) break;
    }
    if (!engine_.GetStore().Flush()) engine_.GetLog().Warning("preferences could not be saved at exit");
    engine_.GetLog().Info("frames drawn " + std::to_string(drawn_) + ", unchanged and skipped " +
                          std::to_string(skipped_));
}

// Waits for the next frame's time (or the first event before it), then takes every pending event.
bool DesktopLoop::PumpEvents() {
    SDL_Event event;
    const std::uint32_t wait = WaitBeforeNextFrame();
    bool have = wait > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(wait)) != 0 : SDL_PollEvent(&event) != 0;
    for (; have; have = SDL_PollEvent(&event) != 0) {
        const SdlInput::Result result = input_.Handle(event, engine_);
        if (result.quit) return false;
        if (result.texturesLost) renderer_.DropTextures();
        redraw_ = redraw_ || result.redraw;
        if (result.input || result.redraw) stillFrames_ = smallFrames_ = 0;
    }
    return true;
}

// A still screen rests between ticks, but wakes in time for the first timed wait that comes due (an
// offer shown two minutes into a level must not keep every frame busy until then).
std::uint32_t DesktopLoop::WaitBeforeNextFrame() const {
    const std::uint32_t frame = pacer_.MillisecondsToNextFrame(engine_.targetFrameRate);
    // Queued service results (a cloud save's next step) run at the next tick, so they too keep it awake.
    const bool still = stillFrames_ >= kStillFramesBeforeRest;
    if ((!still && smallFrames_ < kSmallFramesBeforeCalm) || engine_.GetTweens().Count() > 0 ||
        engine_.GetMainThread().PendingCount() > 0) {
        return frame;
    }
    const double wakeMs = engine_.GetSequences().SecondsToNextWake() * 1000.0;
    const double most = still ? kRestingWaitMs : kCalmWaitMs;
    return std::max(frame, static_cast<std::uint32_t>(std::clamp(wakeMs, 0.0, most)));
}

void DesktopLoop::Frame() {
    const int w = renderer_.PixelWidth(), h = renderer_.PixelHeight();
    if (w > 0 && h > 0 && (w != engine_.ScreenWidth() || h != engine_.ScreenHeight())) {
        engine_.SetScreenSize(w, h);
        redraw_ = true;
    }
    engine_.Tick(pacer_.Step());
    redraw_ = renderer_.TakeOverdrawn() || redraw_;
    FollowSettings();
    frame_.Clear();
    engine_.BuildDrawList(frame_);
    if (w > 0 && h > 0) KeepVisibleItems(frame_, static_cast<float>(w) / static_cast<float>(h));
    if (!redraw_ && SameFrame(frame_, shown_)) {
        ++skipped_;
        ++stillFrames_;
        ++smallFrames_;
        return;
    }
    stillFrames_ = 0;
    if (redraw_) renderer_.ForgetScreen();
    renderer_.Present(frame_);
    const bool small = renderer_.ChangedPixels() * 100 <= kSmallChangePercent * static_cast<long long>(w) * h;
    smallFrames_ = small ? smallFrames_ + 1 : 0;
    if (drawn_ == 0) {
        engine_.GetLog().Info("first frame of \"" + engine_.ActiveSceneName() + "\" drawn " +
                              std::to_string(static_cast<long>(MillisecondsSinceProcessStart())) +
                              " ms after the program started");
    }
    std::swap(shown_, frame_);
    redraw_ = false;
    ++drawn_;
}

void DesktopLoop::FollowSettings() {
    const bool allowSaver = !engine_.keepScreenOn;
    if (allowSaver == screenSaverAllowed_) return;
    screenSaverAllowed_ = allowSaver;
    if (allowSaver)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

}  // namespace ryn

// Runs an engine in the desktop window until the window closes or the game quits: events in, one Tick
// per frame on the real clock, and a draw only when what is in view differs from the screen. Between
// frames it waits in SDL_WaitEventTimeout, so input wakes it at once. Once the screen has been still
// for a while with no sequence or tween running, it ticks only a few times a second; while only a small
// part of it changes (a pulsing ring, a swelling button), at 15 frames a second, which moves
// such a slow animation by less than a pixel a frame.
#pragma once

#include <cstdint>

#include "engine/DrawList.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/SdlInput.h"

namespace ryn {

class Engine;
class SdlWindow;
class WindowRenderer;

class DesktopLoop final {
public:
    DesktopLoop(Engine& engine, SdlWindow& window, WindowRenderer& renderer);

    // Returns when the window is closed or the game asked to quit; the store is flushed by then.
    void Run();

    // Frames drawn and frames skipped because nothing changed, for the log at exit.
    long DrawnFrames() const { return drawn_; }
    long SkippedFrames() const { return skipped_; }

private:
    // Frames unchanged in a row, with nothing running, before the loop slows down; and how long it then
    // waits between ticks (input still wakes it at once).
    static constexpr int kStillFramesBeforeRest = 30;
    static constexpr std::uint32_t kRestingWaitMs = 100;
    // Frames in a row that changed at most this share of the window, with nothing else running, before
    // the loop ticks at the calm rate.
    static constexpr int kSmallFramesBeforeCalm = 30;
    static constexpr long long kSmallChangePercent = 5;
    static constexpr std::uint32_t kCalmWaitMs = 66;  // 15 frames a second

    bool PumpEvents();  // false on quit
    void Frame();
    void FollowSettings();
    std::uint32_t WaitBeforeNextFrame() const;

    Engine& engine_;
    SdlWindow& window_;
    WindowRenderer& renderer_;
    SdlInput input_;
    FramePacer pacer_;
    DrawList frame_, shown_;
    bool redraw_ = true;
    bool screenSaverAllowed_ = true;
    int stillFrames_ = 0;
    int smallFrames_ = 0;  // frames in a row that changed little or nothing
    long drawn_ = 0, skipped_ = 0;
};

}  // namespace ryn

// The desktop loop's clock: the real time each frame covers (bounded, so a stall or a debugger stop
// does not fling the game forward) and how long to wait for the next frame at the target rate.
#pragma once

#include <cstdint>

namespace ryn {

class FramePacer final {
public:
    static constexpr double kMaxStep = 0.1;  // seconds

    FramePacer();

    // Seconds since the previous call (the first call: one frame at 60 fps), at most kMaxStep.
    double Step();
    // Milliseconds left until the next frame is due at `framesPerSecond` (60 when not positive).
    std::uint32_t MillisecondsToNextFrame(int framesPerSecond) const;

private:
    double Now() const;

    double frequency_;
    double last_ = -1;
};

}  // namespace ryn

// The frame clock the game reads: scaled and unscaled time since the engine started, the last
// frame's step, the time scale and the frame counter.
#pragma once

#include <cstdint>

namespace ryn {

struct Time {
    double time = 0;          // scaled seconds since start
    double deltaTime = 0;     // scaled step of this frame
    double unscaledTime = 0;  // real (or virtual) seconds since start, ignoring the time scale
    double unscaledDeltaTime = 0;
    double timeScale = 1;
    std::int64_t frameCount = 0;  // 1 during the first Tick
};

}  // namespace ryn

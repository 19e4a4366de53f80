// FramePacer: real frame times, bounded, and the wait until the next frame is due.
#include "engine/sdl/FramePacer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace ryn {

FramePacer::FramePacer() : frequency_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FramePacer::Now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency_; }

double FramePacer::Step() {
    const double now = Now();
    const double step = last_ < 0 ? 1.0 / 60 : now - last_;
    last_ = now;
    return std::clamp(step, 0.0, kMaxStep);
}

std::uint32_t FramePacer::MillisecondsToNextFrame(int framesPerSecond) const {
    const double frame = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60);
    const double left = last_ < 0 ? 0 : last_ + frame - Now();
    return left <= 0 ? 0 : static_cast<std::uint32_t>(std::ceil(left * 1000));
}

}  // namespace ryn

// The part of the screen a frame changes, as a few rectangles: each added rectangle is cut to the
// screen and merged with any it touches or nearly touches, so a frame repaints and presents a handful
// of regions, never the same pixel twice.
#pragma once

#include <cstddef>
#include <vector>

#include <SDL.h>

namespace ryn {

class ChangedArea final {
public:
    explicit ChangedArea(SDL_Rect screen) : screen_(screen) {}

    void Add(SDL_Rect rect);
    const std::vector<SDL_Rect>& Rects() const { return rects_; }
    long long Pixels() const;

private:
    // Rectangles closer than this are merged: painting a thin gap costs less than another region.
    static constexpr int kJoinGap = 8;
    // More regions than this become their bounding rectangle.
    static constexpr std::size_t kMostRects = 8;

    SDL_Rect screen_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace ryn

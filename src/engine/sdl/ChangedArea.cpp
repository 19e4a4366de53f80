// ChangedArea: merging until no two rectangles are near, then one bounding rectangle past the limit.
#include "engine/sdl/ChangedArea.h"

#include <algorithm>

namespace ryn {

namespace {

bool Near(const SDL_Rect& a, const SDL_Rect& b, int gap) {
    // With a gap of 8, a rectangle over x 0 to 10 grows to -8 to 18: one starting at 17 is near,
    // one at 18 is not.
    const SDL_Rect grown{a.x - gap, a.y - gap, a.w + 2 * gap, a.h + 2 * gap};
    return SDL_HasIntersection(&grown, &b) == SDL_TRUE;
}

}  // namespace

void ChangedArea::Add(SDL_Rect rect) {
    SDL_Rect cut;
    if (SDL_IntersectRect(&rect, &screen_, &cut) != SDL_TRUE) return;
    for (auto it = rects_.begin(); it != rects_.end();) {
        if (Near(*it, cut, kJoinGap)) {
            SDL_UnionRect(&*it, &cut, &cut);
            rects_.erase(it);
            // The merged rectangle has grown and may now be near ones already passed, so the
            // search starts over; each merge removes one, so it ends.
            it = rects_.begin();
        } else {
            ++it;
        }
    }
    rects_.push_back(cut);
    if (rects_.size() <= kMostRects) return;
    SDL_Rect all = rects_.front();
    for (const SDL_Rect& r : rects_) SDL_UnionRect(&all, &r, &all);
    rects_.assign(1, all);
}

long long ChangedArea::Pixels() const {
    long long pixels = 0;
    // Widened before multiplying, so a large area cannot overflow int.
    for (const SDL_Rect& r : rects_) pixels += static_cast<long long>(r.w) * r.h;
    return pixels;
}

}  // namespace ryn

// The easing curves; progress is clamped to 0..1 first.
#include "engine/Ease.h"

#include <algorithm>

namespace ryn {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            // At t = 0.75, u is 0.5 and the result is 1 - 0.125 / 2 = 0.9375. Both formulas give
            // 0.5 at t = 0.5, so the halves meet without a jump.
            const float u = -2 * t + 2;
            return 1 - u * u * u / 2;
        }
    }
    return t;
}

}  // namespace ryn

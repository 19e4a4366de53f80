// Easing curves for tweens. Every curve maps 0 to exactly 0 and 1 to exactly 1.
#pragma once

namespace ryn {

enum class Ease { Linear, InCubic, OutCubic, InOutCubic };

float Evaluate(Ease ease, float t);

}  // namespace ryn

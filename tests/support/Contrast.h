// WCAG contrast between two opaque colours: 1 for the same colour, 21 for black on white. Text wants
// at least 4.5:1, large text and signs 3:1.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace ryn {

inline double Luminance(const Color& c) {
    const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

inline double Contrast(const Color& a, const Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace ryn

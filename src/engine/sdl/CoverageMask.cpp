// Coverage masks from each shape's signed distance; texels far from the edge are filled in runs.
#include "engine/sdl/CoverageMask.h"

#include <algorithm>
#include <cmath>

namespace ryn {

namespace {

struct P {
    float x, y;
};

float Len(float x, float y) { return std::sqrt(x * x + y * y); }

// Signed distances in pixels (negative inside) for a shape centred at the origin, half size (a, b).
float BoxDistance(P p, float a, float b) {
    const float qx = std::abs(p.x) - a, qy = std::abs(p.y) - b;
    return Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
}

float RoundedBoxDistance(P p, float a, float b, float r) {
    r = std::clamp(r, 0.0f, std::min(a, b));
    return BoxDistance(p, a - r, b - r) - r;
}

// First-order distance to an ellipse (exact for circles): the implicit function over its gradient.
float EllipseDistance(P p, float a, float b) {
    if (a <= 0 || b <= 0) return 1e6f;
    if (a == b) return Len(p.x, p.y) - a;
    const float k = std::sqrt(p.x * p.x / (a * a) + p.y * p.y / (b * b));
    if (k < 1e-6f) return -std::min(a, b);
    const float gradient = Len(p.x / (a * a), p.y / (b * b)) / k;
    return (k - 1) / gradient;
}

float RingDistance(P p, float a, float b, float thickness) {
    const float outer = EllipseDistance(p, a, b);
    if (thickness <= 0 || thickness >= std::min(a, b)) return outer;
    return std::max(outer, -EllipseDistance(p, a - thickness, b - thickness));
}

// Distance to the nearest edge line of the upward triangle; max over edges is exact along the edges,
// which is where the soft pixels are.
float TriangleDistance(P p, float a, float b) {
    const P apex{0, -b}, left{-a, b}, right{a, b};
    auto edge = [&](P from, P to) {
        const float ex = to.x - from.x, ey = to.y - from.y, len = Len(ex, ey);
        // Outward normal of a clockwise-on-screen edge.
        return ((p.x - from.x) * ey - (p.y - from.y) * ex) / len;
    };
    return std::max({edge(apex, right), edge(right, left), edge(left, apex)});
}

// Fills the mask from a distance function; one instantiation per shape keeps the per-texel loop tight.
// A texel at distance d from the edge has neighbours at least d - 1 away, so whole runs of texels
// far inside or outside are filled without evaluating them. `trust` scales d down for distances that
// are only estimates.
template <typename DistanceFn>
void Fill(CoverageMask& mask, float c, float s, float trust, DistanceFn distance) {
    const float cx = mask.width / 2.0f, cy = mask.height / 2.0f;
    for (int y = 0; y < mask.height; ++y) {
        const float py = y + 0.5f - cy;
        std::uint8_t* row = mask.coverage.data() + static_cast<std::size_t>(y * mask.width);
        for (int x = 0; x < mask.width;) {
            // Back from the turned (y-down) texel into the shape's own frame.
            const float px = x + 0.5f - cx;
            const float d = distance(P{px * c - py * s, px * s + py * c});
            const int run = std::min(mask.width - x, 1 + static_cast<int>(std::abs(d) * trust - 0.5f));
            if (run > 1) {
                std::fill(row + x, row + x + run, d > 0 ? 0 : 255);
                x += run;
                continue;
            }
            row[x++] = static_cast<std::uint8_t>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255 + 0.5f);
        }
    }
}

}  // namespace

int MaskRecipe::QuarterDegrees(float degrees) {
    const long steps = std::lround(degrees * 4);
    return static_cast<int>(((steps % 1440) + 1440) % 1440);
}

CoverageMask MakeCoverageMask(const MaskRecipe& recipe) {
    const float rad = recipe.quarterDegrees / 4.0f * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const float w = static_cast<float>(std::max(recipe.width, 0)), h = static_cast<float>(std::max(recipe.height, 0));
    // An odd box stays odd (and even even) so the shape's centre keeps its place on the pixel grid.
    const auto side = [](float extent, int original) {
        int n = static_cast<int>(std::ceil(extent - 1e-3f));
        if ((n - original) % 2 != 0) ++n;
        return n;
    };
    CoverageMask mask;
    mask.width = side(std::abs(w * c) + std::abs(h * s), recipe.width) + 2 * kMaskPadding;
    mask.height = side(std::abs(w * s) + std::abs(h * c), recipe.height) + 2 * kMaskPadding;
    mask.coverage.resize(static_cast<std::size_t>(mask.width * mask.height));
    const float a = w / 2, b = h / 2;
    // Exact for circles; for ellipses the first-order estimate can overshoot by up to the axis ratio,
    // and a ring's inner ellipse is the more elongated one.
    const auto ratio = [](float x, float y) { return x == y ? 1.0f : std::min(x, y) / std::max(x, y); };
    const float t = static_cast<float>(recipe.thickness);
    const float trust = recipe.shape == MaskShape::Ring && a > t && b > t ? std::min(ratio(a, b), ratio(a - t, b - t))
                                                                          : ratio(a, b);
    switch (recipe.shape) {
        case MaskShape::Rect: Fill(mask, c, s, 1, [&](P p) { return BoxDistance(p, a, b); }); break;
        case MaskShape::RoundedRect: {
            const float r = static_cast<float>(recipe.cornerRadius);
            Fill(mask, c, s, 1, [&](P p) { return RoundedBoxDistance(p, a, b, r); });
            break;
        }
        case MaskShape::Ellipse: Fill(mask, c, s, trust, [&](P p) { return EllipseDistance(p, a, b); }); break;
        case MaskShape::Ring: Fill(mask, c, s, trust, [&](P p) { return RingDistance(p, a, b, t); }); break;
        case MaskShape::Triangle: Fill(mask, c, s, 1, [&](P p) { return TriangleDistance(p, a, b); }); break;
    }
    return mask;
}

}  // namespace ryn

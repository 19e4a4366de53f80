// Anti-aliased masks of the procedural shapes, computed on the CPU: each texel holds how much of it the
// shape covers, from the signed distance to the shape's edge, so edges blend over about one pixel.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace ryn {

enum class MaskShape { Rect, RoundedRect, Ellipse, Ring, Triangle };

// A shape filling a `width` x `height` pixel box, turned counter-clockwise (as seen) about its centre.
// Triangle points up (apex at the top centre, base along the bottom) before turning. The rotation is
// part of the mask so turned edges stay anti-aliased with any renderer.
struct MaskRecipe {
    MaskShape shape = MaskShape::Rect;
    int width = 0, height = 0;
    int cornerRadius = 0;    // RoundedRect
    int thickness = 0;       // Ring
    int quarterDegrees = 0;  // rotation in steps of 0.25 degrees, 0..1439
    auto operator<=>(const MaskRecipe&) const = default;

    static int QuarterDegrees(float degrees);
};

inline constexpr int kMaskPadding = 1;

// The mask is the turned shape's bounding box plus kMaskPadding texels on every side for the soft edge.
struct CoverageMask {
    int width = 0, height = 0;           // including the padding
    std::vector<std::uint8_t> coverage;  // row-major, top row first, 0..255
};

CoverageMask MakeCoverageMask(const MaskRecipe& recipe);

}  // namespace ryn

// Coverage masks hold the area of their shape, turned or not, including thin and elongated ones.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/sdl/CoverageMask.h"

namespace ryn {
namespace {

// Adds up mask coverage as fractions of a pixel and compares the sum with the exact area of the
// shape. MakeCoverageMask turns a recipe into coverage bytes, and Area counts 255 as one whole
// pixel, so half-covered edge pixels weigh in properly. Angles travel as whole quarter degrees.
double Area(const CoverageMask& mask) {
    double sum = 0;
    for (std::uint8_t c : mask.coverage) sum += c / 255.0;
    return sum;
}

struct AreaCase {
    MaskRecipe recipe;
    double area;
};

TEST(CoverageMaskTest, MaskAreaMatchesTheShapeAtAnyRotation) {
    constexpr double pi = std::numbers::pi;
    // Areas come from geometry: rounding removes (4 - pi) * r * r, and a 40 x 20 ring of thickness
    // 6 has half axes 20 and 10 outside, 14 and 4 inside.
    const AreaCase cases[] = {
        {{MaskShape::Rect, 40, 20, 0, 0, 0}, 800},
        {{MaskShape::RoundedRect, 40, 20, 6, 0, 0}, 800 - (4 - pi) * 36},
        {{MaskShape::Ellipse, 50, 50, 0, 0, 0}, pi * 625},
        {{MaskShape::Ellipse, 90, 12, 0, 0, 0}, pi * 45 * 6},
        {{MaskShape::Ring, 60, 60, 0, 8, 0}, pi * (900 - 22 * 22)},
        {{MaskShape::Ring, 40, 20, 0, 6, 0}, pi * (20 * 10 - 14 * 4)},
        {{MaskShape::Triangle, 40, 30, 0, 0, 0}, 600},
    };
    for (const AreaCase& c : cases) {
        for (int quarterDegrees : {0, 90, 4 * 30, 4 * 90, 4 * 217 + 1}) {
            MaskRecipe recipe = c.recipe;
            recipe.quarterDegrees = quarterDegrees;
            const CoverageMask mask = MakeCoverageMask(recipe);
            EXPECT_NEAR(Area(mask), c.area, c.area * 0.02 + 2)
                << "shape " << static_cast<int>(recipe.shape) << " " << recipe.width << "x" << recipe.height << " at "
                << quarterDegrees / 4.0 << " degrees";
        }
    }
}

TEST(CoverageMaskTest, TinyShapesStillCoverSomething) {
    for (MaskShape shape : {MaskShape::Rect, MaskShape::Ellipse, MaskShape::Triangle, MaskShape::Ring}) {
        const CoverageMask mask = MakeCoverageMask({shape, 1, 1, 0, 1, 0});
        EXPECT_GT(Area(mask), 0.3) << static_cast<int>(shape);
    }
}

TEST(CoverageMaskTest, NormalisesAnyAngle) {
    EXPECT_EQ(MaskRecipe::QuarterDegrees(-90), 4 * 270);
    // Two full turns drop out and 0.25 degrees is left, one quarter step. Below, 359.9 * 4 =
    // 1439.6 rounds to 1440, a full turn, and wraps to 0.
    EXPECT_EQ(MaskRecipe::QuarterDegrees(720.25f), 1);
    EXPECT_EQ(MaskRecipe::QuarterDegrees(359.9f), 0);
}

}  // namespace
}  // namespace ryn

// The board's signs can be seen: on a dense board and on the first level of each sign's mechanic,
// every sign is at least 18 px long on a 540 x 960 screen, and an arrowhead stands apart from the line
// it lies on, in the line's colour, on a halo in the board's colour.
#include <algorithm>
#include <cmath>

#include "PlayFixture.h"
#include "state/ThemePalette.h"

namespace ryn::test {
namespace {

constexpr float kSmallestPixels = 18;

struct SignLevel {
    int world, level;
};
void PrintTo(const SignLevel& l, std::ostream* os) { *os << l.world << "-" << l.level; }

// The shapes an object and its children draw, as the frame would; none of a zero size.
void ShapesOf(const GameObject& object, std::vector<ShapeItem>& shapes) {
    DrawList list;
    for (const auto& [component, drawable] : object.Drawables()) {
        if (component->enabled) drawable->Draw(list, 1);
    }
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Shape && item.shape.size.x > 0 && item.shape.size.y > 0)
            shapes.push_back(item.shape);
    }
    for (const GameObject* child : object.Children()) ShapesOf(*child, shapes);
}

bool InView(Vec2 point, const DrawList& frame) {
    const float halfHeight = frame.cameraHeight / 2, halfWidth = halfHeight * 540 / 960;
    return std::abs(point.x - frame.cameraCenter.x) <= halfWidth &&
           std::abs(point.y - frame.cameraCenter.y) <= halfHeight;
}

class PlaySignSizeTest : public PlayFixture, public ::testing::WithParamInterface<SignLevel> {};

TEST_P(PlaySignSizeTest, EverySignIsLongEnoughToSee) {
    harness_.UseAssetFolder(RYN_ASSET_DIR);
    Play(GetParam().world, GetParam().level);
    DrawList frame;
    harness_.GetEngine().BuildDrawList(frame);
    const float pixelsPerUnit = 960 / frame.cameraHeight;
    const Color board = ThemePalette::Current().background;

    int signs = 0;
    for (const char* name : {"Arrows", "GreenArrow", "MagentaO", "MagentaX"}) {
        std::vector<ShapeItem> shapes;
        ShapesOf(*harness_.Find(name), shapes);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const ShapeItem& shape = shapes[i];
            if (!InView(shape.center, frame) || shape.color == board) continue;  // parked, or a halo
            ++signs;
            EXPECT_GE(std::max(shape.size.x, shape.size.y) * pixelsPerUnit, kSmallestPixels) << name;
            if (shape.kind != ShapeKind::Triangle) continue;
            // An arrowhead lies on its line in the line's colour: on a halo in the board's colour, its
            // tip does not merge into the line.
            ASSERT_GT(i, 0u) << name << " has no halo";
            const ShapeItem& halo = shapes[i - 1];
            EXPECT_EQ(halo.color, board) << name;
            EXPECT_GT(halo.size.x, shape.size.x) << name;
            EXPECT_GT(halo.size.y, shape.size.y) << name;
        }
    }
    EXPECT_GT(signs, 0);
}

INSTANTIATE_TEST_SUITE_P(DenseBoardAndEachSignsFirstLevel, PlaySignSizeTest,
                         ::testing::Values(SignLevel{6, 100}, SignLevel{1, 41}, SignLevel{2, 61}, SignLevel{4, 1}),
                         [](const auto& info) {
                             return std::to_string(info.param.world) + "_" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace ryn::test

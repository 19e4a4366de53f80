// Culling to the camera's view keeps everything that can show and drops what is parked off screen.
#include <gtest/gtest.h>

#include "engine/sdl/VisibleItems.h"

namespace ryn {
namespace {

// Builds single draw items, puts them in a frame and checks which ones KeepVisibleItems leaves.
// Shape, Text and Line fill in just the fields the culling cases need, and the cull edits the
// frame's item list in place. The cases sit close to the view's edges, where a wrong bound would
// show.
DrawItem Shape(Vec2 center, Vec2 size) {
    DrawItem item;
    item.shape.center = center;
    item.shape.size = size;
    return item;
}

DrawItem Text(Vec2 center, std::string text) {
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.text.text = std::move(text);
    item.text.center = center;
    item.text.boxSize = {1, 0.5f};
    item.text.fontSize = 0.4f;
    return item;
}

DrawItem Line(Vec2 from, Vec2 to) {
    DrawItem item;
    item.kind = DrawItem::Kind::Line;
    item.line.from = from;
    item.line.to = to;
    return item;
}

TEST(VisibleItemsTest, KeepsWhatCanShowAndDropsWhatIsParkedAway) {
    // A 9:16 view of a 10-unit camera centred on (0, 0): x within +-2.8125, y within +-5.
    const struct {
        const char* name;
        DrawItem item;
        bool kept;
    } cases[] = {
        {"centre", Shape({0, 0}, {1, 1}), true},
        {"overlapping the right edge", Shape({3.2f, 0}, {1, 1}), true},
        {"parked left", Shape({-5.2f, 0}, {1, 1}), false},
        {"parked far below", Shape({-13.2f, -15.4f}, {0.8f, 0.8f}), false},
        {"just above the top", Shape({0, 5.8f}, {1, 1}), false},
        {"a corner could turn into view", Shape({0, 5.6f}, {1, 1}), true},
        {"long text running in from outside", Text({4, 0}, "a long sentence that runs in"), true},
        {"short text outside", Text({6, 0}, "hi"), false},
        {"line across the view, ends outside", Line({-6, -1}, {6, 1}), true},
        {"line beside the view", Line({4, -6}, {4, 6}), false},
    };
    // Shapes are judged by their half diagonal, about 0.707 for a unit square, so that turning
    // cannot bring a corner into view unseen: at y 5.6 it reaches down to 4.89 and stays, at 5.8
    // just to 5.09 and goes. The long text stays although its box ends at x 3.5, since text can
    // run out of its box.
    for (const auto& c : cases) {
        DrawList frame;
        frame.items.push_back(c.item);
        KeepVisibleItems(frame, 9.0f / 16);
        EXPECT_EQ(frame.items.size(), c.kept ? 1u : 0u) << c.name;
    }
}

TEST(VisibleItemsTest, FollowsTheCamera) {
    DrawList frame;
    frame.cameraCenter = {10, 0};
    // The view now spans x 7.1875 to 12.8125; a cull that ignored the camera would keep the shape
    // at the origin instead.
    frame.items = {Shape({10, 0}, {1, 1}), Shape({0, 0}, {1, 1})};
    KeepVisibleItems(frame, 9.0f / 16);
    ASSERT_EQ(frame.items.size(), 1u);
    EXPECT_EQ(frame.items[0].shape.center, (Vec2{10, 0}));
}

}  // namespace
}  // namespace ryn

// Building the title art.
#include "scenes/TitleArt.h"

#include <cmath>

#include "engine/UiBuilder.h"
#include "linepuzzle/ColorSet.h"
#include "linerules/BoardStyle.h"

namespace ryn {

using UiBuilder::Sign;

namespace {

// Draws the title art from text and plain shapes: the name in the upper half, and below it a
// triangle of bars with a node on each corner. Everything is laid out in a fixed 600 x 600 space
// under one parent object, so scaling that parent resizes the whole art. The caller chooses only
// the name's ink; the board's colours come from the colour set.
constexpr Vec2 kArtSize{600, 600};
constexpr int kPlainEdgeColor = 0;

void Bar(Engine& engine, GameObject& art, Vec2 a, Vec2 b, Color color, float width) {
    // A bar is placed at the midpoint, given the distance as its length and turned to the
    // direction. The base, from (-160, -235) to (160, -235), is 320 long, centred at (0, -235) and
    // not turned.
    const Vec2 d = b - a;
    GameObject& bar =
        UiBuilder::ImageObject(engine, "TitleLine", art, {.position = (a + b) * 0.5f, .size = {d.Length(), width}},
                               {.shape = ShapeKind::RoundedRect, .color = color, .cornerRadius = width / 2});
    bar.GetTransform().SetLocalRotation(std::atan2(d.y, d.x) * kRadToDeg);
}

}  // namespace

GameObject& TitleArt::Build(Engine& engine, GameObject& parent, const char* name, Vec2 center, float scale, Color ink,
                            const char* nameObject) {
    GameObject& art = UiBuilder::Object(engine, name, parent, {.position = center, .size = kArtSize});
    // Only the scale changes with the caller's wish, so the numbers below stay in reference units;
    // a scale of 0.5 shows the art 300 wide.
    art.GetTransform().SetLocalScale({scale, scale, 1});
    UiBuilder::TextObject(engine, nameObject, art, {.position = {0, 185}, .size = {600, 240}}, Sign{"Ryn"},
                          {.fontSize = 220, .color = ink, .bold = true});
    const Vec2 corners[] = {{-160, -235}, {160, -235}, {0, -20}};
    const Color stroke = ColorSet::Edge(SegmentColorIndex(SegmentKind::Stroke, BoardLook{}));
    Bar(engine, art, corners[0], corners[1], stroke, 22);
    Bar(engine, art, corners[1], corners[2], stroke, 22);
    Bar(engine, art, corners[2], corners[0], ColorSet::Edge(kPlainEdgeColor), 22);
    // Made after the bars so that the nodes cover their ends.
    for (const Vec2 at : corners) {
        UiBuilder::ImageObject(engine, "TitleNode", art, {.position = at, .size = {96, 96}},
                               {.shape = ShapeKind::Circle, .color = ColorSet::Node(NODE_TYPE::BLUE)});
    }
    return art;
}

}  // namespace ryn

// Drawing the tool swatches from the board's colour rules.
#include "scenes/EditorSwatches.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/UiBuilder.h"
#include "linepuzzle/ColorSet.h"
#include "linerules/BoardStyle.h"
#include "linerules/EdgeCode.h"
#include "scenes/ArrowShape.h"
#include "state/RynData.h"

namespace ryn {

using leveledit::LineKind;

namespace {

// Draws small samples of lines, nodes and the delete tool out of plain shapes, taking the colours
// from the same rules as the board. LineSample asks BoardLineOf for the line's colour and form and
// builds it from Bar and Head, or goes to WarpSample when there is no such line. Shape does the
// drawing for all but the arrow head and the cross.
constexpr float kLength = 92;
constexpr float kWidth = 16;
constexpr float kDoubleWidth = 8;
constexpr float kDoubleGap = 6;
constexpr Vec2 kHead{32, 34};
constexpr float kDisc = 60;
constexpr float kWarpEnd = 28;
constexpr float kWarpDot = 9;

// The board's own look of a line of `kind`, as the reader's drawing would give it: nothing for the
// warp pair, which the board never draws.
std::optional<EdgeLine> BoardLineOf(LineKind kind) {
    // Theme and colour-blind setting are read at the time of the call, so a swatch already drawn
    // does not follow a later change.
    const BoardLook look{RynData::Theme == THEME::BLACK, RynData::isColorBlind};
    const auto below = [look](std::int32_t v, std::int32_t w) { return EdgeLineOf(v, w, 1, 0, look); };
    switch (kind) {
        case LineKind::Plain: return below(EdgeCode::Plain, EdgeCode::Plain);
        case LineKind::Double: return below(EdgeCode::Double, EdgeCode::Double);
        case LineKind::OneWay: return below(EdgeCode::Plain, EdgeCode::None);
        case LineKind::Orange: return below(EdgeCode::Orange, EdgeCode::Orange);
        case LineKind::GreenArrow: return EdgeLine{GreenArrowColorIndex(look), true};  // the line is its sign
        case LineKind::Purple: return EdgeLine{PurpleEdgeColorIndex()};
        case LineKind::Magenta: return below(EdgeCode::MagentaOpen, EdgeCode::Plain);
        // Leaves the switch and returns nullopt, which LineSample takes as the sign to draw the
        // warp sample.
        case LineKind::Warp: break;
    }
    return std::nullopt;
}

// The radius is half the height, so a bar 16 high gets corners of 8 and fully round ends.
void Shape(Engine& engine, GameObject& parent, const char* name, Vec2 at, Vec2 size, ShapeKind shape, Color color) {
    UiBuilder::ImageObject(engine, name, parent, {.position = at, .size = size},
                           {.shape = shape, .color = color, .cornerRadius = size.y / 2});
}

void Bar(Engine& engine, GameObject& parent, Vec2 at, float length, float width, Color color) {
    Shape(engine, parent, "SwatchBar", at, {length, width}, ShapeKind::RoundedRect, color);
}

// The object gets no size of its own; the head's measures are given to ArrowShape.
void Head(Engine& engine, GameObject& parent, Vec2 at, Color color) {
    GameObject& head = UiBuilder::Object(engine, "SwatchHead", parent, {.position = at});
    UiBuilder::AddImage(head, {.shape = ShapeKind::Triangle, .color = color});
    ArrowShape& shape = head.AddComponent<ArrowShape>();
    shape.length = kHead.x;
    shape.breadth = kHead.y;
}

// The two ends the stroke jumps between, dots between them.
void WarpSample(Engine& engine, GameObject& parent, Vec2 at, Color ink) {
    const Color end = ColorSet::Node(NODE_TYPE::YELLOW);
    // Puts the ends' centres at 32 to either side, so their outer edges lie at 46 and the sample
    // is as long as a line's.
    const float reach = (kLength - kWarpEnd) / 2;
    Shape(engine, parent, "SwatchEnd", {at.x - reach, at.y}, {kWarpEnd, kWarpEnd}, ShapeKind::Circle, end);
    Shape(engine, parent, "SwatchEnd", {at.x + reach, at.y}, {kWarpEnd, kWarpEnd}, ShapeKind::Circle, end);
    // The dots sit at -13.5, 0 and 13.5 and reach out to 18, exactly where the ends begin, so
    // larger dots would run into them.
    for (const float dx : {-kWarpDot * 1.5f, 0.0f, kWarpDot * 1.5f})
        Shape(engine, parent, "SwatchDot", {at.x + dx, at.y}, {kWarpDot, kWarpDot}, ShapeKind::Circle, ink);
}

}  // namespace

namespace EditorSwatches {

void LineSample(Engine& engine, GameObject& parent, Vec2 at, LineKind kind, Color ink) {
    const std::optional<EdgeLine> line = BoardLineOf(kind);
    if (!line) {
        WarpSample(engine, parent, at, ink);
        return;
    }
    const Color color = ColorSet::Edge(line->colorIndex);
    // A line with an arrow loses half a head, 92 to 76, and its centre moves left by 8. The bar
    // then runs from -46 to 30, the middle of the head, and does not stick out at the tip.
    const float length = line->arrow ? kLength - kHead.x / 2 : kLength;
    const Vec2 centre{at.x - (kLength - length) / 2, at.y};
    if (line->doubled) {
        // Bars 8 wide at 7 above and below the centre leave the gap of 6 between them.
        const float offset = (kDoubleWidth + kDoubleGap) / 2;
        Bar(engine, parent, {centre.x, centre.y + offset}, length, kDoubleWidth, color);
        Bar(engine, parent, {centre.x, centre.y - offset}, length, kDoubleWidth, color);
    } else {
        Bar(engine, parent, centre, length, kWidth, color);
    }
    // The head comes after the bar so that it covers the bar's end, and its centre at 30 lets it
    // finish at 46, the end of a full line.
    if (line->arrow) Head(engine, parent, {at.x + kLength / 2 - kHead.x / 2, at.y}, color);
}

void NodeDisc(Engine& engine, GameObject& parent, Vec2 at, NODE_TYPE kind) {
    Shape(engine, parent, "SwatchDisc", at, {kDisc, kDisc}, ShapeKind::Circle, ColorSet::Node(kind));
}

// Two bars with the same centre are turned opposite ways by 45 degrees, which makes them cross at
// right angles.
void Cross(Engine& engine, GameObject& parent, Vec2 at, Color ink) {
    for (const float turn : {45.0f, -45.0f}) {
        GameObject& arm = UiBuilder::ImageObject(engine, "SwatchCross", parent, {.position = at, .size = {kDisc, 12}},
                                                 {.shape = ShapeKind::RoundedRect, .color = ink, .cornerRadius = 6});
        arm.GetTransform().SetLocalRotation(turn);
    }
}

}  // namespace EditorSwatches
}  // namespace ryn

// Building the share card.
#include "scenes/SharePicture.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/UiBuilder.h"
#include "linepuzzle/ColorSet.h"
#include "linerules/BoardStyle.h"
#include "scenes/PlayLayout.h"

namespace ryn {

using UiBuilder::Sign;
using UiBuilder::Words;

using namespace PlayLayout;

namespace {

// Draws the share card: a title, a triangle of three bars with a dot on each corner, a caption,
// and an empty line below it that can be found by its name. The figure is made of ordinary UI
// images, and its colours come from the board's own colour set. The card is built at its parked
// position and returned to the caller.
constexpr Color kCard = Color::FromBytes(246, 246, 243);
constexpr Color kInk = Color::FromBytes(50, 50, 50);
constexpr int kPlainEdgeColor = 0;

// A bar from a to b (card pixels from the centre) standing for a drawn line.
void Bar(Engine& engine, GameObject& card, Vec2 a, Vec2 b, Color color) {
    // The bar is as long as the distance between the points, is centred halfway and is then turned
    // to their direction. From (230, -200) to (0, 110) the difference is (-230, 310), so the bar
    // is about 386 long, centred at (115, -45) and turned by about 126.6 degrees.
    const Vec2 d = b - a;
    GameObject& bar = UiBuilder::ImageObject(engine, "Line", card,
                                             {.position = (a + b) * 0.5f, .size = {d.Length(), 24}},
                                             {.shape = ShapeKind::RoundedRect, .color = color, .cornerRadius = 12});
    bar.GetTransform().SetLocalRotation(std::atan2(d.y, d.x) * kRadToDeg);
}

}  // namespace

GameObject& SharePicture::Build(Engine& engine, GameObject& canvas) {
    GameObject& card =
        UiBuilder::Object(engine, "SharePicture", canvas, {.position = kSharePictureParked, .size = kSharePictureSize});
    UiBuilder::AddImage(card, {.color = kCard});
    UiBuilder::TextObject(engine, "ShareTitle", card, {.position = {0, 320}, .size = {800, 200}}, Sign{"Ryn"},
                          {.fontSize = 180, .color = kInk, .bold = true});
    const Vec2 corners[] = {{-230, -200}, {230, -200}, {0, 110}};
    // A default BoardLook keeps the stroke's colour independent of the player's present settings.
    const Color stroke = ColorSet::Edge(SegmentColorIndex(SegmentKind::Stroke, BoardLook{}));  // the white look
    Bar(engine, card, corners[0], corners[1], stroke);
    Bar(engine, card, corners[1], corners[2], stroke);
    // The closing side takes the plain edge colour, so two sides stand as drawn and one as still
    // open.
    Bar(engine, card, corners[2], corners[0], ColorSet::Edge(kPlainEdgeColor));
    // The dots come after the bars, so they lie on top and cover the places where the bars meet.
    for (const Vec2 at : corners) {
        UiBuilder::ImageObject(engine, "Dot", card, {.position = at, .size = {110, 110}},
                               {.shape = ShapeKind::Circle, .color = ColorSet::Node(NODE_TYPE::BLUE)});
    }
    UiBuilder::TextObject(engine, "ShareCaption", card, {.position = {0, -350}, .size = {840, 80}},
                          Words{"ShareCaption"}, {.fontSize = 56, .color = kInk});
    UiBuilder::TextObject(engine, kDailyLine, card, {.position = {0, -420}, .size = {860, 60}}, Sign{""},
                          {.fontSize = 44, .color = kInk, .bold = true});
    return card;
}

}  // namespace ryn

// Placement of the special signs.
#include "linepuzzle/BoardSigns.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace ryn::BoardSigns {

// Turns pairs of board points into the place and rotation of a sign. The angle comes from atan2
// and lies between -180 and 180 degrees, so a vector straight up gives 90 and one straight left
// gives 180. The placing functions combine that angle with a point on the edge, which keeps a sign
// aligned with its line.
float DirectionAngle(Vec3 from, Vec3 to) {
    return static_cast<float>(std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi);
}

Vec3 ThreeEighths(Vec3 src, Vec3 dest) {
    // The order of the arguments matters: x from 0 to 8 gives 3, while the reverse gives 5.
    return {src.x * 5.0f / 8.0f + dest.x * 3.0f / 8.0f, src.y * 5.0f / 8.0f + dest.y * 3.0f / 8.0f, 0};
}

Vec3 Midpoint(Vec3 a, Vec3 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0}; }

void PlaceGreenArrow(GameObject& sign, Vec3 tail, Vec3 head, Color color) {
    if (Image* image = sign.GetComponent<Image>()) image->color = color;
    sign.GetTransform().SetPosition(ThreeEighths(tail, head));
    sign.GetTransform().SetRotation(DirectionAngle(tail, head));
}

namespace {

void PlaceAtMidpoint(GameObject* sign, Vec3 from, Vec3 to) {
    // A null sign is skipped, so a caller can place one magenta sign without the other.
    if (sign == nullptr) return;
    sign->GetTransform().SetPosition(Midpoint(from, to));
    sign->GetTransform().SetRotation(DirectionAngle(from, to));
}

}  // namespace

void PlaceMagentaSigns(GameObject* open, GameObject* closed, Vec3 magenta, Vec3 openEnd, Vec3 closedEnd) {
    PlaceAtMidpoint(open, magenta, openEnd);
    PlaceAtMidpoint(closed, magenta, closedEnd);
}

void PlacePurpleCounter(GameObject& counterText, int counter, Vec3 at) {
    // An object without a Text is still moved.
    if (Text* text = counterText.GetComponent<Text>()) {
        text->SetText(std::to_string(counter));
        text->color = Colors::White;
    }
    counterText.GetTransform().SetPosition(at);
}

}  // namespace ryn::BoardSigns

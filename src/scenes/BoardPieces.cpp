// Building the board's signs, labels, markers, effects and pointer.
#include "scenes/BoardPieces.h"

#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/UiBuilder.h"
#include "linepuzzle/ColorSet.h"
#include "scenes/ArrowShape.h"
#include "scenes/MarkerClips.h"
#include "scenes/PlayLayout.h"

namespace ryn {

using UiBuilder::Sign;

using namespace PlayLayout;
using UiBuilder::BottomLeft;

namespace {

// Builds the board's one-off objects from UI images, texts and animation components, and hands
// them back for the caller to place and drive. Signs, Labels, Markers and Pointer all create their
// objects through Piece, which parks each at kOutOfView, so a piece stays away from the board
// until it is given a position. Rings, crossed bars, pulses and bursts come from small helpers
// that fit out a parked piece. The new objects become children of the given parent, and no pointer
// to them is kept here.
constexpr Vec2 kOutOfView{-2000, -2000};
constexpr int kMagentaEdgeColor = 4;

// Uses the same bottom-left anchor as BoardTemplates::Node, so under one parent a piece and a node
// measure their positions from the same corner.
GameObject& Piece(Engine& engine, const char* name, GameObject& parent, Vec2 size) {
    return UiBuilder::Object(engine, name, parent, {.anchor = BottomLeft, .position = kOutOfView, .size = size});
}

Image& Ring(GameObject& object, Color color, float thickness) {
    Image& image = UiBuilder::AddImage(object, {.shape = ShapeKind::Ring, .color = color});
    image.ringThickness = thickness;
    return image;
}

// The X sign: two crossed bars under an object that is only placed and turned.
GameObject& Cross(Engine& engine, GameObject& parent, Color color) {
    GameObject& cross = Piece(engine, "MagentaX", parent, {kMagentaSignSize, kMagentaSignSize});
    // For a sign size of 100, each bar is 110 long. Turned by 45 degrees, its centre line spans
    // about 78 across and 78 up, so the X stays inside its square.
    for (const float angle : {45.0f, -45.0f}) {
        GameObject& bar = UiBuilder::ImageObject(engine, "Bar", cross, {.size = {kMagentaSignSize * 1.1f, 14}},
                                                 {.shape = ShapeKind::RoundedRect, .color = color, .cornerRadius = 7});
        bar.GetTransform().SetLocalRotation(angle);
    }
    return cross;
}

// The ring starts in Colors::Clear, so an effect that has been placed but not yet triggered shows
// nothing.
GameObject& Effect(Engine& engine, const char* name, GameObject& parent, float thickness, float growth) {
    GameObject& effect = Piece(engine, name, parent, {kEffectSize, kEffectSize});
    Ring(effect, Colors::Clear, thickness);
    Animator& animator = effect.AddComponent<Animator>();
    animator.AddClip(MarkerClips::Burst("Burst", growth, 0.45f));
    // Callers fire kBurstTrigger and need not know the clip's name. The name given here must match
    // the one the clip was made with on the line above.
    animator.MapTrigger(BoardPieces::kBurstTrigger, "Burst");
    return effect;
}

GameObject& PulsingRing(Engine& engine, const char* name, GameObject& parent, float size, float thickness,
                        float amount) {
    GameObject& marker = Piece(engine, name, parent, {size, size});
    Ring(marker, Colors::White, thickness);
    Animation& animation = marker.AddComponent<Animation>();
    animation.AddClip(MarkerClips::Pulse("Pulse", amount, 1.1f));
    // The default clip is chosen by name, so this text and the name passed to MarkerClips::Pulse
    // must change together.
    animation.defaultClip = "Pulse";
    animation.playAutomatically = true;
    return marker;
}

GameObject& SolutionMarker(Engine& engine, GameObject& parent) {
    GameObject& marker = Piece(engine, "Solution", parent, {kMarkerSize, kMarkerSize});
    Ring(marker, Colors::White, 14);
    GameObject& tip = UiBuilder::ImageObject(engine, "Tip", marker,
                                             {.position = {0, kMarkerSize * 0.62f}, .size = {52, 44}},
                                             {.shape = ShapeKind::Triangle});
    tip.GetTransform().SetLocalRotation(180);  // points down at the node
    Animation& animation = marker.AddComponent<Animation>();
    // The clip is given the child's name and its resting height, both repeated from the tip built
    // above. Renaming or moving the tip means changing them here too.
    animation.AddClip(MarkerClips::Bob("Bob", "Tip", kMarkerSize * 0.62f, 0.9f));
    animation.defaultClip = "Bob";
    animation.playAutomatically = true;
    return marker;
}

}  // namespace

BoardSignObjects BoardPieces::Signs(Engine& engine, GameObject& parent, Color board) {
    const Color magenta = ColorSet::Edge(kMagentaEdgeColor);
    BoardSignObjects signs;
    // The rect has no size because the arrow's measures go to ArrowShape below, as in
    // BoardTemplates::Arrow.
    signs.greenArrow = &Piece(engine, "GreenArrow", parent, {0, 0});
    UiBuilder::AddImage(*signs.greenArrow, {.shape = ShapeKind::Triangle});
    ArrowShape& shape = signs.greenArrow->AddComponent<ArrowShape>();
    shape.length = kGreenArrowSize.x;
    shape.breadth = kGreenArrowSize.y;
    shape.halo = board;
    shape.haloMargin = kArrowHalo;
    signs.magentaO = &Piece(engine, "MagentaO", parent, {kMagentaSignSize, kMagentaSignSize});
    Ring(*signs.magentaO, magenta, 13);
    signs.magentaX = &Cross(engine, parent, magenta);
    return signs;
}

BoardLabelObjects BoardPieces::Labels(Engine& engine, GameObject& parent) {
    BoardLabelObjects labels;
    // Starts with no text, to be filled in once there is a count, while the start label keeps its
    // fixed letter. Both are as large as a node, so either can be laid over one.
    labels.purpleCounter = &Piece(engine, "PurpleCounter", parent, {kNodeSize, kNodeSize});
    UiBuilder::AddText(*labels.purpleCounter, Sign{""},
                       {.fontSize = kNodeLabelSize, .color = Colors::White, .bold = true});
    labels.startLabel = &Piece(engine, "StartLabel", parent, {kNodeSize, kNodeSize});
    UiBuilder::AddText(*labels.startLabel, Sign{"S"},
                       {.fontSize = kNodeLabelSize, .color = Colors::White, .bold = true});
    return labels;
}

BoardMarkerObjects BoardPieces::Markers(Engine& engine, GameObject& parent) {
    BoardMarkerObjects markers;
    markers.currentSelected = &PulsingRing(engine, "CurrentSelected", parent, kCurrentMarkerSize, 9, 0.07f);
    markers.hint = &PulsingRing(engine, "Hint", parent, kMarkerSize, 14, 0.12f);
    markers.solution = &SolutionMarker(engine, parent);
    // The two effects differ only in name, ring thickness and growth: the warp ring is thicker (16
    // against 10) and grows further (1.3 against 0.9).
    markers.selectedEffect = &Effect(engine, "SelectedEffect", parent, 10, 0.9f);
    markers.warpEffect = &Effect(engine, "WarpEffect", parent, 16, 1.3f);
    return markers;
}

GameObject& BoardPieces::Pointer(Engine& engine, GameObject& parent, Color color) {
    GameObject& pointer = Piece(engine, "Pointer", parent, {kPointerSize, kPointerSize});
    UiBuilder::AddImage(pointer, {.shape = ShapeKind::Circle, .color = color});
    return pointer;
}

}  // namespace ryn

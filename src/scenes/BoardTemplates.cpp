// Board templates.
#include "scenes/BoardTemplates.h"

#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LayerMask.h"
#include "engine/LineRenderer.h"
#include "engine/UiBuilder.h"
#include "linepuzzle/GameController.h"
#include "linepuzzle/StrokeCasing.h"
#include "scenes/ArrowShape.h"
#include "scenes/PlayLayout.h"

namespace ryn::BoardTemplates {

using namespace PlayLayout;

namespace {

// Supplies the board's repeated objects as prefabs, callables that fit out the root object they
// are given. Line is the base of the line templates: it captures its arguments by value, so the
// prefab can outlive the call, but the name is kept as a bare pointer and must be lasting text
// such as a literal. Segment and PointerLine wrap a Line prefab with a StrokeCasing, while Node
// and Arrow build images instead.
Prefab Line(const char* name, float width, LineMaterial material, Color color = Colors::White) {
    return [=](GameObject& root) {
        root.SetName(name);
        LineRenderer& line = root.AddComponent<LineRenderer>();
        line.SetWidths(width);
        line.material = material;
        line.SetColors(color);
    };
}

}  // namespace

Prefab Node() {
    return [](GameObject& root) {
        root.SetName("Node");
        RectTransform& rect = root.AddRectTransform();
        rect.anchorMin = rect.anchorMax = UiBuilder::BottomLeft;
        rect.SetSize({kNodeSize, kNodeSize});
        UiBuilder::AddImage(root, {.shape = ShapeKind::Circle, .catchesTouches = true});
        // The touch radius is a separate constant from kNodeSize, so the touch area can be changed
        // without changing the drawn circle.
        root.AddComponent<CircleCollider2D>().radius = kNodeTouchRadius;
        root.SetLayer(LayerMask::NameToLayer("Node"));
    };
}

Prefab Edge() { return Line("Edge", kEdgeWidth, LineMaterial::Solid); }

Prefab Segment() {
    const Prefab line = Line("Solve", kSegmentWidth, LineMaterial::Solid);
    return [line](GameObject& root) {
        root.AddComponent<StrokeCasing>().margin = kSegmentCasing;  // first, so it draws under the line
        line(root);
    };
}

Prefab LockedPurple() { return Line("LockedPurple", GameController::kLockedPurpleWidth, LineMaterial::Dotted); }

Prefab Arrow(Color halo) {
    return [halo](GameObject& root) {
        root.SetName("Arrow");
        RectTransform& rect = root.AddRectTransform();
        // Zero on purpose: ArrowShape gets the length and breadth below.
        rect.SetSize({0, 0});
        UiBuilder::AddImage(root, {.shape = ShapeKind::Triangle});
        ArrowShape& shape = root.AddComponent<ArrowShape>();
        shape.length = kArrowSize.x;
        shape.breadth = kArrowSize.y;
        shape.halo = halo;
        shape.haloMargin = kArrowHalo;
    };
}

Prefab PointerLine(Color color, Color halo) {
    const Prefab line = Line("PointerLine", kPointerLineWidth, LineMaterial::Solid, color);
    return [line, halo](GameObject& root) {
        StrokeCasing& band = root.AddComponent<StrokeCasing>();  // first, so it draws under the line
        // Segment leaves its band's colour unset here, but this halo is known when the template is
        // made, so it is fixed now.
        band.color = halo;
        band.margin = kPointerLineHalo;
        line(root);
    };
}

}  // namespace ryn::BoardTemplates

// The finger on the editor's board: a tap places a node, recolours or deletes what it touches, or
// turns the purple counter; a drag from a node ends on another node (a line of the chosen kind) or
// elsewhere (the node moves there).
#include <cmath>

#include "editor/EditorController.h"
#include "engine/Engine.h"
#include "engine/PointerEventData.h"
#include "engine/RectTransform.h"
#include "levelgen/BoardLines.h"
#include "levelgen/SegmentGeometry.h"
#include "linepuzzle/MapData.h"
#include "linepuzzle/NodeNumber.h"
#include "linerules/EdgeCode.h"
#include "state/RynData.h"

namespace ryn {

namespace {

constexpr float kTapTravel = 24;   // reference pixels a tap may wander
constexpr double kLineTouch = 45;  // how near a line a tap takes the line

std::int32_t NodeOf(const GameObject* object) {
    const NodeNumber* node = object ? object->GetComponent<NodeNumber>() : nullptr;
    const MapData* map = MapData::instance;
    return node && map && map->NodeObject(node->number) == object ? node->number : -1;
}

}  // namespace

Vec2 EditorController::LevelPoint(Vec2 screen) const {
    const GameObject* container = nodeContainer.Get();
    const RectTransform* rect = container ? container->GetRectTransform() : nullptr;
    if (rect == nullptr) return {};
    const Vec3 world = GetEngine().GetCamera().ScreenToWorldPoint(screen);
    const Vec3 local = container->GetTransform().InverseTransformPoint(world);
    const Rect r = rect->LocalRect();
    return {local.x - r.x - static_cast<float>(RynData::Width_Margin),
            local.y - r.y - static_cast<float>(RynData::Height_Margin)};
}

std::optional<std::pair<int, int>> EditorController::LineNear(Vec2 at) const {
    const LevelModel& level = session_.Level();
    for (const levelgen::BoardLine& line : levelgen::BoardLines(level)) {
        if (levelgen::DistanceToSegment({at.x, at.y}, levelgen::LineSegment(level, line)) < kLineTouch) {
            return std::pair{line.a, line.b};
        }
    }
    return std::nullopt;
}

void EditorController::OnPointerDown(PointerEventData& event) {
    pressNode_ = NodeOf(event.hitObject);
    pressPoint_ = LevelPoint(event.position);
}

// The node follows the finger; the edit is made when it is lifted.
void EditorController::OnDrag(PointerEventData& event) {
    const MapData* map = MapData::instance;
    GameObject* node = map ? map->NodeObject(pressNode_) : nullptr;
    RectTransform* rect = node ? node->GetRectTransform() : nullptr;
    if (rect == nullptr || NodeOf(event.hitObject) != -1) return;
    const Vec2 at = LevelPoint(event.position);
    rect->anchoredPosition = {at.x + static_cast<float>(RynData::Width_Margin),
                              at.y + static_cast<float>(RynData::Height_Margin)};
}

void EditorController::OnPointerUp(PointerEventData& event) {
    const Vec2 at = LevelPoint(event.position);
    const std::int32_t from = std::exchange(pressNode_, -1);
    const bool tapped = std::hypot(at.x - pressPoint_.x, at.y - pressPoint_.y) <= kTapTravel;
    if (tapped) {
        Tap(from, at);
    } else if (from != -1) {
        Drop(from, NodeOf(event.hitObject), at);
    }
}

void EditorController::Drop(std::int32_t from, std::int32_t to, Vec2 at) {
    if (to != -1 && to != from) {
        if (tool.mode == EditorTool::Mode::Lines) {
            Edited(session_.AddLine(from, to, tool.line));
        } else {
            Redraw();  // the dragged node goes back
        }
        return;
    }
    Edited(session_.MoveNode(from, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))));
}

void EditorController::Tap(std::int32_t node, Vec2 at) {
    const LevelModel& level = session_.Level();
    if (node == -1) {
        if (const auto line = LineNear(at)) {
            TapLine(line->first, line->second);
        } else if (tool.mode != EditorTool::Mode::Delete) {
            Edited(session_.PlaceNode(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))));
        }
        return;
    }
    switch (tool.mode) {
        case EditorTool::Mode::Delete: Edited(session_.DeleteNode(node)); break;
        case EditorTool::Mode::NodeKind: Edited(session_.SetNodeKind(node, tool.node)); break;
        case EditorTool::Mode::Lines:
            // The counter sits on its node: a tap there with the purple kind chosen counts it up.
            if (tool.line == leveledit::LineKind::Purple && node == level.purplesrc) {
                Edited(session_.StepPurpleCounter());
            }
            break;
    }
}

// A tap on a line gives it the chosen kind, keeping its direction, or deletes it.
void EditorController::TapLine(int a, int b) {
    const LevelModel& level = session_.Level();
    if (tool.mode == EditorTool::Mode::Delete) {
        Edited(session_.DeleteLine(a, b));
        return;
    }
    if (tool.mode != EditorTool::Mode::Lines) return;
    const bool isPurple = (level.purplesrc == a && level.purpledest == b) ||
                          (level.purplesrc == b && level.purpledest == a);
    if (tool.line == leveledit::LineKind::Purple && isPurple) {
        Edited(session_.StepPurpleCounter());
        return;
    }
    // A line with a direction keeps its tail: a one-way or green arrow's, the magenta node.
    const bool backwards = level.GetEdge(a, b) == EdgeCode::None || level.GetEdge(b, a) == EdgeCode::MagentaOpen;
    Edited(backwards ? session_.AddLine(b, a, tool.line) : session_.AddLine(a, b, tool.line));
}

}  // namespace ryn

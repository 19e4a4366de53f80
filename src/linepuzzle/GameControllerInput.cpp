// The input side of the play scene's controller: touch down, drag and touch up on the board. Touch
// down takes the topmost UI object under the finger (a node or the board surface); drag casts against
// the nodes' colliders. Either way a node is known by its NodeNumber.
#include "linepuzzle/GameController.h"

#include "engine/Engine.h"
#include "engine/LayerMask.h"
#include "engine/PointerEventData.h"
#include "linepuzzle/ColorSet.h"
#include "linepuzzle/MapData.h"
#include "linepuzzle/NodeNumber.h"
#include "linepuzzle/SceneMarkers.h"
#include "state/RynData.h"

namespace ryn {

using namespace SceneMarkers;

namespace {

constexpr float kPointerZ = -1;
constexpr float kNodeRayLength = 1;

// The number of the drawn node `object` is, or -1 when it is none (or a node of a board since redrawn).
std::int32_t NodeNumberOf(const GameObject& object) {
    const NodeNumber* node = object.GetComponent<NodeNumber>();
    const MapData* map = MapData::instance;
    return node && map && map->NodeObject(node->number) == &object ? node->number : -1;
}

Vec3 AtPointerDepth(Vec3 p) { return {p.x, p.y, kPointerZ}; }

}  // namespace

// A deep blue on the light nodes: the node blue itself is too faint on yellow and green.
Color GameController::StartLabelColor(NODE_TYPE type) {
    constexpr Color kDeepBlue = Color::FromBytes(20, 40, 110);
    switch (type) {
        case NODE_TYPE::YELLOW:
        case NODE_TYPE::GREEN: return kDeepBlue;
        case NODE_TYPE::PURPLE: return Colors::Clear;
        case NODE_TYPE::SILVER: return Colors::Black;
        case NODE_TYPE::BLUE:
        case NODE_TYPE::MAGENTA: break;
    }
    return Colors::White;
}

std::int32_t GameController::StrokeAt() const { return rules_ ? rules_->State().m_icurrent : -1; }

void GameController::OnPointerDown(PointerEventData& event) {
    fingerDown_ = true;
    HandlePointerDown(event);
    ShowPointerWhileFingerDown();
}

void GameController::HandlePointerDown(PointerEventData& event) {
    if (!RynData::TouchEnabled) return;
    GameObject* hit = event.hitObject;
    if (hit == nullptr) return;
    if (hit != boardSurface.Get() && hit != prevNode.Get()) {
        const std::int32_t n = NodeNumberOf(*hit);
        if (n < 0 || !TouchNode(*hit, n)) return;
    }
    UpdatePointerLine(event.position);
}

// The pointer line and pointer keep the points input gives them but show only under a finger: a line
// left where the finger lifted would point at nothing.
void GameController::ShowPointerWhileFingerDown() {
    for (const ObjectRef* object : {&edge_pointer, &pointer}) {
        if (GameObject* o = object->Get()) o->SetActive(fingerDown_);
    }
}

bool GameController::TouchNode(GameObject& hit, std::int32_t n) {
    if (!rules_) return false;
    currentNode = &hit;
    if (RynData::Solution == 0) ShowCurrentMarker(n);
    prevNode = currentNode;
    if (!rules_->HasStroke()) return StartStrokeAt(n);
    if (InSolutionMode() && n != SolutionNode(rules_->State().m_ididNumSolve + 1)) return false;
    OfferNode(n);
    ShowNextSolutionNode();
    return true;
}

bool GameController::StartStrokeAt(std::int32_t n) {
    PianoEffect();
    if (InSolutionMode() && n != SolutionNode(0)) return false;
    if (!BeginStroke(n)) return false;
    PopNode(n);
    ShowNextSolutionNode();
    ShowStartLabel(n);
    if (LevelCode() == RynData::Hint) MoveTo(hint, kMarkerParking);
    return true;
}

void GameController::ShowStartLabel(std::int32_t n) {
    MoveTo(start_label, AtPointerDepth(NodeObject(n)->GetTransform().Position()));
    Recolour(start_label, StartLabelColor(rules_->NodeTypeOf(n)));
}

void GameController::ShowNextSolutionNode() {
    if (!InSolutionMode() || !rules_) return;
    ShowMarkerOn(solution, SolutionNode(rules_->State().m_ididNumSolve + 1));
}

void GameController::UpdatePointerLine(Vec2 screen) {
    if (edge_pointer.Get() == nullptr) {
        if (StrokeAt() == -1) return;
        MakePointerLine();
        return;
    }
    if (StrokeAt() != -1 && RynData::TouchEnabled) FollowFinger(screen);
}

void GameController::MakePointerLine() {
    GameObject* node = currentNode.Get();
    if (!pointerLineTemplate || node == nullptr) return;
    const Vec3 at = AtPointerDepth(node->GetTransform().Position());
    edge_pointer = &GetEngine().Instantiate(pointerLineTemplate, pointerLineContainer.Get());
    SetLinePoint(edge_pointer, 0, at);
    SetLinePoint(edge_pointer, 1, at);
    MoveTo(pointer, at);
    MoveTo(selected_effect.object, {at.x, at.y, 0});
    Recolour(selected_effect.object, ColorSet::Node(*node));
    SetTrigger(selected_effect);
}

void GameController::FollowFinger(Vec2 screen) {
    const Vec3 finger = AtPointerDepth(GetEngine().GetCamera().ScreenToWorldPoint(screen));
    SetLinePoint(edge_pointer, 1, finger);
    MoveTo(pointer, finger);
}

void GameController::OnDrag(PointerEventData& event) {
    if (!RynData::TouchEnabled || StrokeAt() == -1) return;
    FollowFinger(event.position);
    const Vec3 p = GetEngine().GetCamera().ScreenToWorldPoint(event.position);
    const RaycastHit2D hit =
        GetEngine().GetPhysics().Raycast({p.x, p.y}, {0, 0}, kNodeRayLength, LayerMask::GetMask({"Node"}));
    if (!hit || hit.object == prevNode.Get()) return;
    prevNode = hit.object;
    const std::int32_t n = NodeNumberOf(*hit.object);
    if (n < 0) return;
    if (!InSolutionMode() || n == SolutionNode(rules_->State().m_ididNumSolve + 1)) OfferNode(n);
    ShowNextSolutionNode();
}

void GameController::OnPointerUp(PointerEventData& /*event*/) {
    fingerDown_ = false;
    ShowPointerWhileFingerDown();
    if (RynData::TouchEnabled && edge_pointer.Get() != nullptr && RynData::isAutoReset) Reset();
}

}  // namespace ryn

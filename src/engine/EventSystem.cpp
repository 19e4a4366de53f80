// Follows the shape of Unity's pointer input module: each interface bubbles on its own from the hit
// object to the nearest enabled component that implements it; the press handler gets the up even
// when the finger left it; a drag handled elsewhere than the press takes the press's click away.
#include "engine/EventSystem.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/PointerHandlers.h"

namespace ryn {

namespace {

template <class Handler>
bool Handles(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (c->enabled && dynamic_cast<Handler*>(c.get())) return true;
    }
    return false;
}

template <class Handler>
GameObject* HandlerFor(GameObject* hit) {
    // The search starts at the hit object itself, and a disabled handler does not end the climb. A
    // null hit gives null.
    for (GameObject* o = hit; o; o = o->Parent()) {
        if (Handles<Handler>(*o)) return o;
    }
    return nullptr;
}

// Calls every enabled implementer on the object; by index, as a handler may add components.
template <class Handler, class Call>
void Send(GameObject* object, Call call) {
    // Callers pass handlers that may be null, such as a drag target that was never found, and rely
    // on this check.
    if (!object) return;
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        Component* c = object->Components()[i].get();
        // The enabled flag is read just before each call, so a component disabled by an earlier
        // handler is skipped.
        if (auto* handler = dynamic_cast<Handler*>(c); handler && c->enabled) call(*handler);
    }
}

void CollectHits(GameObject& object, Vec2 world, std::vector<GameObject*>& hits) {
    if (!object.ActiveSelf()) return;
    // A group that does not block raycasts takes its whole subtree out of the search, including
    // nested groups that do.
    if (const CanvasGroup* group = object.Group(); group && group->enabled && !group->blocksRaycasts) return;
    for (const Graphic* graphic : object.Graphics()) {
        if (graphic->enabled && graphic->raycastTarget && graphic->Contains(world)) {
            hits.push_back(&object);
            // One matching graphic is enough; going on would list the object twice.
            break;
        }
    }
    // Children follow their parent, matching draw order. RaycastAll reverses the list to put the
    // top-most first.
    for (GameObject* child : object.Children()) CollectHits(*child, world, hits);
}

}  // namespace

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) const {
    const Vec2 world = engine_.GetCamera().ScreenToWorldPoint(screen).xy();
    std::vector<GameObject*> hits;
    for (GameObject* root : engine_.Graph().RootsInDrawOrder()) CollectHits(*root, world, hits);
    return {hits.rbegin(), hits.rend()};
}

GameObject* EventSystem::RaycastTopmost(Vec2 screen) const {
    const auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::Refresh(Vec2 screen) {
    // The delta needs the previous position, so it is taken before that is overwritten: from x =
    // 100 to 108 it is 8.
    data_.delta = screen - data_.position;
    data_.position = screen;
    data_.worldPosition = engine_.GetCamera().ScreenToWorldPoint(screen);
    data_.hitObject = RaycastTopmost(screen);
    data_.pressObject = press_.Get();
    data_.dragObject = drag_.Get();
}

void EventSystem::PointerDown(Vec2 screen) {
    // A second down without an up first ends the old press at its last known position, so its
    // handler still gets the up.
    if (down_) PointerUp(data_.position);
    data_ = {};
    // Setting the position before Refresh makes the first delta zero instead of a jump from the
    // origin.
    data_.position = data_.pressPosition = screen;
    Refresh(screen);
    down_ = true;
    GameObject* hit = data_.hitObject;
    GameObject* downHandler = HandlerFor<PointerDownHandler>(hit);
    press_ = downHandler ? downHandler : HandlerFor<PointerClickHandler>(hit);
    drag_ = HandlerFor<DragHandler>(hit);
    eligibleForClick_ = true;
    data_.pressObject = press_.Get();
    data_.dragObject = drag_.Get();
    Send<InitializePotentialDragHandler>(drag_.Get(), [this](auto& h) { h.OnInitializePotentialDrag(data_); });
    Send<PointerDownHandler>(downHandler, [this](auto& h) { h.OnPointerDown(data_); });
}

void EventSystem::BeginDragIfPastThreshold() {
    GameObject* drag = drag_.Get();
    if (data_.dragging || !drag) return;
    // The distance is measured from the press, not the last move, so slow movement adds up. With a
    // threshold of 10, an offset of (6, 8) has length 10 and starts the drag.
    if ((data_.position - data_.pressPosition).Length() < dragThresholdPixels) return;
    data_.dragging = true;
    Send<BeginDragHandler>(drag, [this](auto& h) { h.OnBeginDrag(data_); });
    // When another object takes the drag, the press gets its up now and is cleared, so PointerUp
    // sends it neither a second up nor a click. If one object handles both, it keeps its press and
    // can still be clicked after dragging.
    if (GameObject* press = press_.Get(); press && press != drag) {
        Send<PointerUpHandler>(press, [this](auto& h) { h.OnPointerUp(data_); });
        press_ = nullptr;
        eligibleForClick_ = false;
        data_.pressObject = nullptr;
    }
}

void EventSystem::PointerMove(Vec2 screen) {
    if (!down_) return;
    Refresh(screen);
    BeginDragIfPastThreshold();
    if (data_.dragging) Send<DragHandler>(drag_.Get(), [this](auto& h) { h.OnDrag(data_); });
}

void EventSystem::PointerUp(Vec2 screen) {
    if (!down_) return;
    Refresh(screen);
    // Cleared before the handlers run, so IsPointerDown is already false inside them.
    down_ = false;
    GameObject* press = press_.Get();
    Send<PointerUpHandler>(press, [this](auto& h) { h.OnPointerUp(data_); });
    GameObject* clickNow = HandlerFor<PointerClickHandler>(data_.hitObject);
    // The release must resolve to the same object as the press. If a child handles down and its
    // parent handles click, the press belongs to the child and no click is sent.
    if (eligibleForClick_ && press && press == clickNow) {
        Send<PointerClickHandler>(press, [this](auto& h) { h.OnPointerClick(data_); });
    }
    if (data_.dragging) Send<EndDragHandler>(drag_.Get(), [this](auto& h) { h.OnEndDrag(data_); });
    // The state is reset only after the end of the drag is sent, since that still needs drag_ and
    // the dragging flag.
    Cancel();
}

void EventSystem::Cancel() {
    down_ = false;
    eligibleForClick_ = false;
    press_ = nullptr;
    drag_ = nullptr;
    data_.dragging = false;
}

}  // namespace ryn

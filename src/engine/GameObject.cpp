// GameObject: activation, reparenting that keeps world placement, sibling order, lookup and messages.
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/CanvasGroup.h"
#include "engine/Drawable.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"

namespace ryn {

// Keeps one node of the object tree: its active flag, parent links, components and message
// handlers. Questions about activity, root and scene survival are answered by climbing the parent
// links, while a change of parent goes through the engine's SceneGraph, which also supplies the
// sibling list reordered here. Attach takes ownership of a component and files it by role for
// later walks such as drawing.
GameObject::GameObject(Engine& engine, ObjectId id, std::string name)
    : engine_(engine), id_(id), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->active_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // Only activation is reported to the graph; deactivating just flips the flag, which later
    // checks read.
    if (active) engine_.Graph().Activated(*this);
}

bool GameObject::SurvivesSceneLoads() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->dontDestroyOnLoad_;
}

GameObject* GameObject::Root() {
    GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Climbing from the new parent finds this object if the move would close a loop, which would
    // make every walk up the parents endless.
    for (const GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            engine_.GetLog().Warning("cannot make " + name_ + " a child of its own descendant");
            return;
        }
    }
    // World placement is read before the move, because afterwards it would be worked out through
    // the new parent.
    const Vec3 position = transform_.Position();
    const float rotation = transform_.Rotation();
    const Vec3 scale = transform_.LossyScale();
    GameObject* old = parent_;
    engine_.Graph().Reparent(*this, old, parent);
    if (!worldPositionStays) return;
    const Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3{1, 1, 1};
    // A world scale of 6 under a parent scaled by 2 becomes a local 3. A parent scale of 0 cannot
    // be divided out, so the world value is used as it is.
    auto divide = [](float v, float s) { return s == 0 ? v : v / s; };
    transform_.SetLocalScale(
        {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    transform_.SetRotation(rotation);
    transform_.SetPosition(position);
}

int GameObject::SiblingIndex() const {
    const auto& siblings = engine_.Graph().SiblingsOf(*this);
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = engine_.Graph().SiblingsOf(*this);
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // The size is taken after the erase: among 4 siblings the last valid index is 3, so the 4 that
    // SetAsLastSibling passes is clamped to 3.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(engine_.Graph().SiblingsOf(*this).size())); }

void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    // Each pass takes one name off the path: "Panel/Title" looks for "Panel", then for "Title"
    // inside it. The first child with a matching name is followed and there is no turning back, so
    // a later twin is not tried.
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const GameObject* child : current->children_) {
            if (child->name_ == part) {
                next = child;
                break;
            }
        }
        current = next;
    }
    // An empty path leaves the search where it began and gives null, not the object itself.
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

RectTransform& GameObject::AddRectTransform() {
    if (!rect_) {
        // The local position is carried over, so gaining a rect does not move the object.
        const Vec3 local = transform_.LocalPosition();
        rect_ = std::make_unique<RectTransform>(*this);
        transform_.SetLocalPosition(local);
    }
    return *rect_;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    if (component->RequiresRectTransform()) AddRectTransform();
    Component& ref = *component;
    // The casts are done once here, so the draw walk can use the lists directly. These pointers do
    // not own; components_ does.
    if (const auto* drawable = dynamic_cast<const Drawable*>(&ref)) drawables_.push_back({&ref, drawable});
    if (auto* graphic = dynamic_cast<Graphic*>(&ref)) graphics_.push_back(graphic);
    // The first canvas group attached stays the object's group; later ones are ignored here.
    if (const auto* group = dynamic_cast<const CanvasGroup*>(&ref); group && !group_) group_ = group;
    components_.push_back(std::move(component));
    engine_.Graph().Attached(ref);
    return ref;
}

void GameObject::SendMessage(std::string_view message) {
    if (destroyRequested_ || !ActiveInHierarchy()) return;
    // Handlers are copied before any runs, so one that registers another message cannot disturb
    // the loop, and the new handler waits for the next send.
    std::vector<std::function<void()>> matching;
    for (const auto& h : messages_) {
        if (h.message == message) matching.push_back(h.handler);
    }
    for (const auto& handler : matching) {
        if (handler) handler();
    }
}

void GameObject::RegisterMessage(std::string message, std::function<void()> handler) {
    messages_.push_back({std::move(message), std::move(handler)});
}

}  // namespace ryn

// A scene object: name, tag, layer, active flag, parent and ordered children (sibling order is draw
// order), a Transform, an optional RectTransform for UI objects, components and named message
// handlers. Objects are made and destroyed through the Engine, which owns them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace ryn {

class CanvasGroup;
class Drawable;
class Engine;
class Graphic;

class GameObject final {
public:
    GameObject(Engine& engine, ObjectId id, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& GetEngine() const { return engine_; }
    ObjectId Id() const { return id_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // True once Destroy was requested (the object goes away in the frame's destroy step).
    bool IsDestroyed() const { return destroyRequested_; }
    bool SurvivesSceneLoads() const;

    // Hierarchy. worldPositionStays keeps the world position, rotation and scale (as Unity does).
    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<GameObject*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();  // drawn in front of its siblings
    void SetAsFirstSibling();
    // A child by name, or a deeper descendant by a path of names "a/b/c"; inactive ones included.
    GameObject* FindChild(std::string_view path) const;
    GameObject* Root();

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    RectTransform* GetRectTransform() const { return rect_.get(); }
    // Makes this a UI object (keeps its local position as the anchored position).
    RectTransform& AddRectTransform();

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth-first, self first, in sibling order; inactive objects skipped unless asked for.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The components the frame walk and the pointer need, found once when they were added.
    struct DrawableEntry {
        const Component* component;
        const Drawable* drawable;
    };
    const std::vector<DrawableEntry>& Drawables() const { return drawables_; }
    const std::vector<Graphic*>& Graphics() const { return graphics_; }
    const CanvasGroup* Group() const { return group_; }

    // Calls every handler registered under `message` on this object; nothing when there is none
    // or the object is inactive or destroyed.
    void SendMessage(std::string_view message);
    void RegisterMessage(std::string message, std::function<void()> handler);

private:
    friend class SceneGraph;
    friend class Engine;

    struct MessageHandler {
        std::string message;
        std::function<void()> handler;
    };

    Component& Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    Engine& engine_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool destroyRequested_ = false;
    bool dontDestroyOnLoad_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    std::unique_ptr<RectTransform> rect_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<DrawableEntry> drawables_;
    std::vector<Graphic*> graphics_;
    const CanvasGroup* group_ = nullptr;
    std::vector<MessageHandler> messages_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from ryn::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !active_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const GameObject* child : children_) child->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    const auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace ryn

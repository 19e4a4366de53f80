// Owns every GameObject and runs the component lifecycle: creation and ids, deferred Awake while a
// scene or prefab is being built, Start before the first Update, the update pass, focus broadcast,
// and the deferred destroy step (OnDestroy, then the object's tweens, sequences and memory go).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/ObjectRef.h"

namespace ryn {

class Component;
class Engine;
class GameObject;
class LayoutController;

class SceneGraph final {
public:
    explicit SceneGraph(Engine& engine) : engine_(engine) {}
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    GameObject& Create(std::string name, GameObject* parent);
    GameObject* ById(ObjectId id) const;
    const std::vector<GameObject*>& Roots() const { return roots_; }
    std::size_t ObjectCount() const { return byId_.size(); }

    // Between BeginBuild and the matching EndBuild, Awake waits; EndBuild runs the waiting ones.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    void Attached(Component& component);
    void Activated(GameObject& object);
    void RunStarts();
    void RunUpdates();
    void BroadcastFocus(bool hasFocus);
    void RunLayout();

    void RequestDestroy(GameObject& object);
    void RunDestroys();
    // Destroys every root not marked to survive scene loads, at once.
    void DestroySceneObjects();
    void DestroyAll();

    // Hierarchy upkeep called by GameObject.
    void Reparent(GameObject& object, GameObject* oldParent, GameObject* newParent);
    std::vector<GameObject*>& SiblingsOf(GameObject& object);
    const std::vector<GameObject*>& SiblingsOf(const GameObject& object) const;

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    // Roots in drawing order: root canvases by sortingOrder, otherwise as created.
    std::vector<GameObject*> RootsInDrawOrder() const;
    // Every live object in hierarchy order (roots in order, depth-first).
    void ForEach(const std::function<void(GameObject&)>& visit, bool includeInactive) const;

private:
    struct LayoutEntry {
        Component* component;
        LayoutController* layout;
    };

    void Awaken(Component& component);
    void DestroyNow(GameObject& object, std::unordered_set<const Component*>& dead);
    // Adds the object's subtree to the dying set and marks it destroyed.
    void Doom(GameObject& object, std::vector<GameObject*>& doomed, std::unordered_set<const GameObject*>& doomedSet);
    static void CallOnDestroy(GameObject& object);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) const;
    void Detach(GameObject& object);
    void Forget(GameObject& object, std::unordered_set<const Component*>& dead);
    void Sweep(const std::unordered_set<const Component*>& dead);

    Engine& engine_;
    std::unordered_map<ObjectId, std::unique_ptr<GameObject>> byId_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;  // update order; null once destroyed
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<LayoutEntry> layouts_;
    std::vector<ObjectRef> destroyQueue_;
    ObjectId nextId_ = 1;
    int buildDepth_ = 0;
    bool awakening_ = false;
};

}  // namespace ryn

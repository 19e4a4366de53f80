// SceneGraph: object creation, the lifecycle passes and the destroy step.
#include "engine/SceneGraph.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/LayoutController.h"

namespace ryn {

namespace {

// A Start pass may add components (Awake at run time); a few passes settle it, a loop cannot hang.
constexpr int kMaxStartPasses = 8;

// Compares addresses only, so it works on components that are already freed, as they are when
// Sweep runs. Null slots go too.
template <class T>
void EraseDead(std::vector<T*>& list, const std::unordered_set<const Component*>& dead) {
    std::erase_if(list, [&dead](T* c) { return c == nullptr || dead.contains(c); });
}

}  // namespace

// Defined here because the header only forward-declares GameObject, and deleting through the
// unique_ptrs in byId_ needs the full type.
SceneGraph::~SceneGraph() = default;

GameObject& SceneGraph::Create(std::string name, GameObject* parent) {
    // Ids count up from 1 and are not handed back after a destroy, so the id of a dead object
    // finds nothing in ById.
    const ObjectId id = nextId_++;
    auto object = std::make_unique<GameObject>(engine_, id, std::move(name));
    GameObject& ref = *object;
    // The map is the sole owner; parents, roots_ and callers hold plain pointers, which stay good
    // when the map rehashes because the object itself does not move.
    byId_.emplace(id, std::move(object));
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(&ref);
    } else {
        roots_.push_back(&ref);
    }
    return ref;
}

GameObject* SceneGraph::ById(ObjectId id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second.get();
}

// Only the outermost EndBuild drains: with two nested builds the first call leaves the depth at 1
// and returns, the second reaches 0 and wakes what both added.
void SceneGraph::EndBuild() {
    if (--buildDepth_ > 0) return;
    // An unmatched EndBuild would take the depth to -1, and the next BeginBuild would then not
    // defer anything.
    buildDepth_ = 0;
    if (awakening_) return;  // the outer drain picks up what this build added
    awakening_ = true;
    // By index with the size read afresh, since an Awake may run a nested build that appends to
    // this list and reallocates it.
    for (std::size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        // Components of inactive objects keep their place in the list until Activated drains it
        // again.
        if (c && !c->awoken_ && c->gameObject_->ActiveInHierarchy()) {
            pendingAwake_[i] = nullptr;
            Awaken(*c);
        }
    }
    // The used slots go only now; erasing inside the loop would shift the entries it has yet to
    // reach.
    std::erase(pendingAwake_, nullptr);
    awakening_ = false;
}

// The order of attachment becomes the order of updates and layouts. Layouts and colliders are
// registered even if Awake has to wait.
void SceneGraph::Attached(Component& component) {
    components_.push_back(&component);
    // Both pointers are kept: the layout one to call, the component one for the enabled and active
    // checks and for Sweep to match.
    if (auto* layout = dynamic_cast<LayoutController*>(&component)) layouts_.push_back({&component, layout});
    // Scaled at once, so a scene builder already reads world positions under it correctly.
    if (auto* canvas = dynamic_cast<Canvas*>(&component)) canvas->ApplyLayout();
    if (auto* collider = dynamic_cast<Collider2D*>(&component)) engine_.GetPhysics().Add(*collider);
    if (buildDepth_ > 0 || !component.gameObject_->ActiveInHierarchy()) {
        pendingAwake_.push_back(&component);
        return;
    }
    Awaken(component);
}

// An empty build is enough to run the drain in EndBuild. During a real build nothing is done, as
// its own EndBuild will wake the object's components.
void SceneGraph::Activated(GameObject& /*object*/) {
    if (buildDepth_ > 0 || pendingAwake_.empty()) return;
    BeginBuild();
    EndBuild();
}

void SceneGraph::Awaken(Component& component) {
    component.awoken_ = true;
    // Queued before Awake runs, so a component that this Awake adds gets its Start after this
    // one's.
    pendingStart_.push_back(&component);
    component.Awake();
}

void SceneGraph::RunStarts() {
    for (int pass = 0; pass < kMaxStartPasses && !pendingStart_.empty(); ++pass) {
        // The list is taken out first, because a Start may awaken new components and push them to
        // pendingStart_ during the loop. They are handled in the next pass.
        std::vector<Component*> waiting = std::move(pendingStart_);
        pendingStart_.clear();
        bool startedAny = false;
        for (Component* c : waiting) {
            if (!c->enabled || !c->gameObject_->ActiveInHierarchy()) {
                // Disabled or inactive components wait for a later pass or frame; Start is put
                // off, not skipped.
                pendingStart_.push_back(c);
                continue;
            }
            c->started_ = true;
            startedAny = true;
            c->Start();
        }
        // Only components that cannot start yet are left, so another pass would find the same.
        // With three waiting and one disabled, the first pass starts two and the second ends here.
        if (!startedAny) break;
    }
}

void SceneGraph::RunUpdates() {
    // The count is fixed up front, so components attached during the pass get their first Update
    // in a later one. Indexing survives the reallocation such an addition can cause.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->enabled && c->gameObject_->ActiveInHierarchy()) c->Update();
    }
}

void SceneGraph::BroadcastFocus(bool hasFocus) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // Being awake on an active object is enough here: unlike Update, this also reaches
        // components that are disabled or not yet started.
        if (c && c->awoken_ && c->gameObject_->ActiveInHierarchy()) c->OnApplicationFocus(hasFocus);
    }
}

void SceneGraph::RunLayout() {
    for (const auto& [component, layout] : layouts_) {
        if (component->enabled && component->gameObject_->ActiveInHierarchy()) layout->ApplyLayout();
    }
}

void SceneGraph::RequestDestroy(GameObject& object) {
    // Doom sets the same flag, so a request for an object already being destroyed is ignored as
    // well.
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyQueue_.emplace_back(&object);
}

void SceneGraph::RunDestroys() {
    std::unordered_set<const Component*> dead;
    // By index, since an OnDestroy may queue more objects, which then go in this same step. If a
    // parent and its child are both queued, parent first, the child is freed with it and its
    // reference gives null.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (GameObject* object = destroyQueue_[i].Get()) DestroyNow(*object, dead);
    }
    destroyQueue_.clear();
    Sweep(dead);
}

void SceneGraph::DestroySceneObjects() {
    std::unordered_set<const Component*> dead;
    // Held weakly: an OnDestroy may move or free a later root.
    const std::vector<ObjectRef> roots(roots_.begin(), roots_.end());
    for (const ObjectRef& ref : roots) {
        GameObject* root = ref.Get();
        // A root that an OnDestroy has moved under another object is no longer a root, and shares
        // the fate of its new parent.
        if (root && !root->parent_ && !root->dontDestroyOnLoad_) DestroyNow(*root, dead);
    }
    Sweep(dead);
    // Carries out the requests still queued, including those the OnDestroy calls above have just
    // made.
    RunDestroys();
}

// Takes objects marked to survive loads too. The front is read again each time because an
// OnDestroy can add or move roots; DestroyNow detaches the one it was given, so the list moves on.
void SceneGraph::DestroyAll() {
    std::unordered_set<const Component*> dead;
    while (!roots_.empty()) DestroyNow(*roots_.front(), dead);
    destroyQueue_.clear();
    Sweep(dead);
}

// Parents come before their children, which is also the order in which DestroyNow calls OnDestroy.
void SceneGraph::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) const {
    out.push_back(&object);
    for (GameObject* child : object.children_) CollectSubtree(*child, out);
}

// Frees the object's subtree and adds its components' addresses to `dead`. The scene lists still
// hold those addresses afterwards, so the caller must Sweep before anything walks the lists.
void SceneGraph::DestroyNow(GameObject& object, std::unordered_set<const Component*>& dead) {
    std::vector<GameObject*> doomed;
    std::unordered_set<const GameObject*> doomedSet;
    Doom(object, doomed, doomedSet);
    // Every OnDestroy runs while the whole subtree still exists. One may give a dying object a new
    // child; that child goes with it, or it would outlive its freed parent.
    for (std::size_t done = 0; done < doomed.size();) {
        const std::size_t end = doomed.size();
        for (; done < end; ++done) CallOnDestroy(*doomed[done]);
        // Starts from 0 again, as a later object's OnDestroy may have given an earlier one a
        // child. With two doomed objects and one child gained, the next round calls OnDestroy for
        // index 2 only.
        for (std::size_t i = 0; i < end; ++i) {
            for (std::size_t c = 0; c < doomed[i]->children_.size(); ++c) {
                GameObject* child = doomed[i]->children_[c];
                if (!doomedSet.contains(child)) Doom(*child, doomed, doomedSet);
            }
        }
    }
    // Comes after the OnDestroy calls, so tweens and sequences they started are stopped too, and
    // before the objects are freed.
    for (GameObject* o : doomed) {
        engine_.GetTweens().KillAll(*o);
        engine_.GetSequences().StopAll(*o);
    }
    // The root leaves its siblings, and so does any object an OnDestroy moved out of the subtree:
    // it is destroyed all the same and must not stay listed under a living parent.
    for (GameObject* o : doomed) {
        if (!o->parent_ || !doomedSet.contains(o->parent_)) Detach(*o);
    }
    for (GameObject* o : doomed) Forget(*o, dead);
}

void SceneGraph::Doom(GameObject& object, std::vector<GameObject*>& doomed,
                      std::unordered_set<const GameObject*>& doomedSet) {
    const std::size_t first = doomed.size();
    CollectSubtree(object, doomed);
    // Starts at the first new entry, since the earlier ones are already marked.
    for (std::size_t i = first; i < doomed.size(); ++i) {
        doomed[i]->destroyRequested_ = true;
        doomedSet.insert(doomed[i]);
    }
}

void SceneGraph::CallOnDestroy(GameObject& object) {
    // By index: an OnDestroy may add a component.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        // A component that never had its Awake gets no OnDestroy either.
        if (c->awoken_) c->OnDestroy();
    }
}

void SceneGraph::Detach(GameObject& object) {
    // Looked up before parent_ is cleared, because parent_ decides which list this is. The object
    // is not added to roots_, as it is about to be freed.
    auto& siblings = SiblingsOf(object);
    std::erase(siblings, &object);
    object.parent_ = nullptr;
}

void SceneGraph::Forget(GameObject& object, std::unordered_set<const Component*>& dead) {
    for (const auto& c : object.components_) {
        if (const auto* collider = dynamic_cast<const Collider2D*>(c.get())) engine_.GetPhysics().Remove(*collider);
        dead.insert(c.get());
    }
    // Frees the object, so the colliders and addresses had to be dealt with first; the reference
    // is dead after this line.
    byId_.erase(object.id_);
}

// One scan of each list serves a whole batch of destroyed objects.
void SceneGraph::Sweep(const std::unordered_set<const Component*>& dead) {
    if (dead.empty()) return;
    EraseDead(components_, dead);
    EraseDead(pendingAwake_, dead);
    EraseDead(pendingStart_, dead);
    std::erase_if(layouts_, [&dead](const LayoutEntry& e) { return dead.contains(e.component); });
}

// The object goes last among its new siblings, even under the same parent: moving A within A, B, C
// gives B, C, A.
void SceneGraph::Reparent(GameObject& object, GameObject* oldParent, GameObject* newParent) {
    auto& oldSiblings = oldParent ? oldParent->children_ : roots_;
    std::erase(oldSiblings, &object);
    object.parent_ = newParent;
    (newParent ? newParent->children_ : roots_).push_back(&object);
}

std::vector<GameObject*>& SceneGraph::SiblingsOf(GameObject& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
}

const std::vector<GameObject*>& SceneGraph::SiblingsOf(const GameObject& object) const {
    return object.parent_ ? object.parent_->children_ : roots_;
}

namespace {

// An inactive object hides its whole subtree. ActiveSelf is enough because the descent has already
// passed every ancestor.
GameObject* FindIn(GameObject& object, const std::function<bool(const GameObject&)>& match) {
    if (!object.ActiveSelf()) return nullptr;
    if (match(object)) return &object;
    for (GameObject* child : object.Children()) {
        if (GameObject* found = FindIn(*child, match)) return found;
    }
    return nullptr;
}

void VisitIn(GameObject& object, const std::function<void(GameObject&)>& visit, bool includeInactive) {
    if (!includeInactive && !object.ActiveSelf()) return;
    // Children are read after the visit, so those the visit adds to this object are visited too.
    visit(object);
    for (GameObject* child : object.Children()) VisitIn(*child, visit, includeInactive);
}

}  // namespace

GameObject* SceneGraph::Find(std::string_view name) const {
    for (GameObject* root : roots_) {
        if (GameObject* found = FindIn(*root, [name](const GameObject& o) { return o.Name() == name; })) return found;
    }
    return nullptr;
}

GameObject* SceneGraph::FindWithTag(std::string_view tag) const {
    for (GameObject* root : roots_) {
        if (GameObject* found = FindIn(*root, [tag](const GameObject& o) { return o.Tag() == tag; })) return found;
    }
    return nullptr;
}

std::vector<GameObject*> SceneGraph::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEach(
        [&out, tag](GameObject& o) {
            if (o.Tag() == tag) out.push_back(&o);
        },
        false);
    return out;
}

void SceneGraph::ForEach(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
    for (GameObject* root : roots_) VisitIn(*root, visit, includeInactive);
}

// Each root's order is looked up once, not at every comparison: the draw list is built every frame.
std::vector<GameObject*> SceneGraph::RootsInDrawOrder() const {
    std::vector<std::pair<int, GameObject*>> ordered;
    ordered.reserve(roots_.size());
    for (GameObject* root : roots_) {
        const Canvas* canvas = root->GetComponent<Canvas>();
        // Roots without a canvas count as order 0: orders 5, none, -1 draw as -1, none, 5.
        ordered.emplace_back(canvas ? canvas->sortingOrder : 0, root);
    }
    // Must be stable, so roots of equal order keep their places from roots_.
    std::ranges::stable_sort(ordered, {}, &std::pair<int, GameObject*>::first);
    std::vector<GameObject*> roots;
    roots.reserve(ordered.size());
    for (const auto& entry : ordered) roots.push_back(entry.second);
    return roots;
}

}  // namespace ryn

// Base of every behaviour attached to a GameObject: the lifecycle the engine calls and the helpers
// that reach the object, its engine and its sequences. There are no globals: everything is reached
// through the owning object.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"

namespace ryn {

class Engine;
class GameObject;
class Transform;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Once the object exists with its fields set (after the scene builder or prefab has run).
    virtual void Awake() {}
    // Before the component's first Update.
    virtual void Start() {}
    virtual void Update() {}
    // When the object (or the component) is destroyed, if Awake ran.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // UI components answer true: adding one turns the object into a UI object.
    virtual bool RequiresRectTransform() const { return false; }

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    Engine& GetEngine() const;

    template <class T>
    T* GetComponent() const;

    // Starts a sequence owned by this component; it stops when the component's object is destroyed.
    SequenceId StartSequence(Sequence sequence);
    void StopAllSequences();
    // Registers a handler for SendMessage(name) to this component's object.
    void RegisterMessage(std::string name, std::function<void()> handler);

    bool enabled = true;  // a disabled component gets no Start or Update

    // Engine bookkeeping.
    bool Awoken() const { return awoken_; }
    bool Started() const { return started_; }

private:
    friend class GameObject;
    friend class SceneGraph;

    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace ryn

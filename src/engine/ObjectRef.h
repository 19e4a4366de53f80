// A weak reference to a GameObject: Get() returns nullptr once the object has been destroyed, so
// code that keeps an object across frames never touches a freed one.
#pragma once

#include <cstdint>

namespace ryn {

class Engine;
class GameObject;

using ObjectId = std::uint64_t;

class ObjectRef final {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object);  // NOLINT: converting on purpose, as a scene reference

    GameObject* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    GameObject* operator->() const { return Get(); }
    void Reset() {
        engine_ = nullptr;
        id_ = 0;
    }
    ObjectId Id() const { return id_; }

private:
    Engine* engine_ = nullptr;
    ObjectId id_ = 0;
};

}  // namespace ryn

// The "one instance" rule several game components share: the first one awoken becomes `instance`;
// a later one disables itself and removes its object, so it never starts or updates. A component
// of Lifetime::Run also survives scene loads; one of Lifetime::Scene is the scene's one instance.
//
//   class ColorSet final : public SingleInstance<ColorSet, Lifetime::Run> { ... };
//
// Awake and OnDestroy belong to the rule; a class does its own waking in AwakeInstance and its own
// clean-up in OnDestroyInstance, both called only for the instance.
#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace ryn {

enum class Lifetime { Scene, Run };

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): the one live instance of each kind
template <class T, Lifetime kLifetime>
class SingleInstance : public Component {
public:
    static inline T* instance = nullptr;

    void Awake() final {
        if (instance != nullptr && instance != this) {
            enabled = false;
            GetEngine().Destroy(&GetGameObject());
            return;
        }
        instance = static_cast<T*>(this);
        if constexpr (kLifetime == Lifetime::Run) GetEngine().DontDestroyOnLoad(GetGameObject());
        AwakeInstance();
    }

    void OnDestroy() final {
        if (instance != this) return;
        OnDestroyInstance();
        instance = nullptr;
    }

protected:
    virtual void AwakeInstance() {}
    virtual void OnDestroyInstance() {}
};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace ryn

// Keeps the secure store's binding no longer than the engine store it points at: the start-up marker
// carries this, and when the marker goes with its engine the binding is released, so a later call
// fails loudly instead of reaching a destroyed store.
#pragma once

#include "engine/Component.h"
#include "engine/KeyValueStore.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

class PreferenceBinding final : public Component {
public:
    const KeyValueStore* bound = nullptr;

    ~PreferenceBinding() override {
        if (bound != nullptr) SecurePlayerPrefs::Release(*bound);
    }
};

}  // namespace ryn

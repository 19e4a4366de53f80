// An in-memory preference store for a run whose configuration could not be read: the encrypted store
// cannot be opened without the configured secrets, so this run keeps its values in memory and the
// store file on disk is left untouched.
#pragma once

#include "engine/Component.h"
#include "engine/KeyValueStore.h"

namespace ryn {

class PreferenceFallback final : public Component {
public:
    KeyValueStore store;  // no file: nothing is written to disk
};

}  // namespace ryn

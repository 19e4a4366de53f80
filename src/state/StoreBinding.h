// Binds the secure store to one engine's store with keys from the configured secrets for as long as this
// object lives, and takes the configuration's service identifiers and links into RynData and GameLinks. The program's
// run holds one for the whole process; when it goes (before the engine's store does), the binding ends, so a late call
// fails loudly instead of reaching a destroyed store. The secrets are taken out of the configuration and wiped once the
// keys are derived: from then on only the derived keys exist.
#pragma once

#include <future>

#include "state/StoreKeys.h"

namespace ryn {

class Config;
class KeyValueStore;

class StoreBinding final {
public:
    // Derives the keys from the configuration's secrets now.
    StoreBinding(KeyValueStore& store, Config& config);
    // With keys derived from them already, or still being derived (then it waits).
    StoreBinding(KeyValueStore& store, const Config& config, std::future<StoreKeys> keys);
    ~StoreBinding();
    StoreBinding(const StoreBinding&) = delete;
    StoreBinding& operator=(const StoreBinding&) = delete;

private:
    static void ApplyConfig(const Config& config);

    KeyValueStore& store_;
};

}  // namespace ryn

// Binding and releasing the secure store.
#include "state/StoreBinding.h"

#include "state/Config.h"
#include "state/GameLinks.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

// Binds the secure store, then passes the configuration to the shared state and the links; the
// destructor releases the same store it was given.
StoreBinding::StoreBinding(KeyValueStore& store, const Config& config) : store_(store) {
    SecurePlayerPrefs::Use(store, config.Secrets());
    RynData::ApplyConfig(config);
    GameLinks::ApplyConfig(config);
}

StoreBinding::~StoreBinding() { SecurePlayerPrefs::Release(store_); }

}  // namespace ryn

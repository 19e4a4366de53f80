// Binding and releasing the secure store.
#include "state/StoreBinding.h"

#include "state/Config.h"
#include "state/GameLinks.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

StoreBinding::StoreBinding(KeyValueStore& store, Config& config) : store_(store) {
    StoreSecrets secrets = config.TakeSecrets();
    // The derivation reads the phrases and the salt, so it has to finish before Wipe() clears
    // them.
    SecurePlayerPrefs::Use(store, secrets);
    secrets.Wipe();
    ApplyConfig(config);
}

StoreBinding::StoreBinding(KeyValueStore& store, const Config& config, std::future<StoreKeys> keys) : store_(store) {
    // get() runs before Use() is entered: if the derivation failed, it throws here and the
    // previous binding stays untouched.
    SecurePlayerPrefs::Use(store, keys.get());
    ApplyConfig(config);
}

void StoreBinding::ApplyConfig(const Config& config) {
    RynData::ApplyConfig(config);
    GameLinks::ApplyConfig(config);
}

StoreBinding::~StoreBinding() { SecurePlayerPrefs::Release(store_); }

}  // namespace ryn

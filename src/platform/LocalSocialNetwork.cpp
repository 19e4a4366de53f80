// Initialising the local social network and counting activations.
#include "platform/LocalSocialNetwork.h"

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"

namespace ryn {

// Init leaves its outcome to a task on the main-thread queue, so IsInitialized stays false until
// that task runs, while ActivateApp takes effect at once.
LocalSocialNetwork::LocalSocialNetwork(LocalSocialNetworkOptions options, MainThreadQueue& mainThread, const Log& log)
    : options_(options), mainThread_(mainThread), log_(log) {}

void LocalSocialNetwork::Init(InitDone onInit, GameShown) {
    mainThread_.Post([this, onInit = std::move(onInit)] {
        // Set before the callback, so IsInitialized already agrees with the value passed.
        initialized_ = !options_.initFails;
        if (onInit) onInit(initialized_);
    });
}

void LocalSocialNetwork::ActivateApp() {
    ++activations_;
    log_.Info("social network: app activated");
}

}  // namespace ryn

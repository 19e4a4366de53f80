// The desktop's social network: initialisation succeeds (or fails, when told to) a frame after the
// call, and app activations are counted and written to the engine log. Its screens never cover the
// game on the desktop, so the shown/hidden notice is never given.
#pragma once

#include "platform/SocialNetwork.h"

namespace ryn {

class Log;
class MainThreadQueue;

struct LocalSocialNetworkOptions {
    bool initFails = false;
};

class LocalSocialNetwork final : public SocialNetwork {
public:
    LocalSocialNetwork(LocalSocialNetworkOptions options, MainThreadQueue& mainThread, const Log& log);

    bool IsInitialized() const override { return initialized_; }
    void Init(InitDone onInit, GameShown onGameShown) override;
    void ActivateApp() override;

    int Activations() const { return activations_; }

private:
    LocalSocialNetworkOptions options_;
    MainThreadQueue& mainThread_;
    const Log& log_;
    bool initialized_ = false;
    int activations_ = 0;
};

}  // namespace ryn

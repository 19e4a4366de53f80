// The social network as the game sees it: initialisation, app activation events, and the notice
// the service gives when it covers the game (its own screens) and uncovers it again. Every callback
// arrives on the main thread, a frame or more after the call.
#pragma once

#include <functional>

namespace ryn {

class SocialNetwork {
public:
    using InitDone = std::function<void(bool success)>;
    // false when the service's own screen covers the game, true when the game shows again.
    using GameShown = std::function<void(bool shown)>;

    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(InitDone onInit, GameShown onGameShown) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace ryn

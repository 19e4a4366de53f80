// Where the ads come from: the local house ads on the desktop, a scripted double in tests, a real
// network on a phone. The ad objects (BannerView, InterstitialAd, RewardedVideoAd) keep their own
// state and call a provider only to load and to present.
//
// A provider calls back on the main thread, between frames and never inside the call that asked,
// and at most once per call. The ad objects then post their events through Deliver, so game
// handlers always run from the engine's main-thread queue.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/MainThreadQueue.h"
#include "platform/AdFormat.h"
#include "platform/AdRequest.h"

namespace ryn {

class AdProvider {
public:
    // Nothing when an ad was filled, else why not.
    using LoadDone = std::function<void(std::optional<std::string> error)>;
    using Closed = std::function<void()>;
    using Rewarded = std::function<void(const AdReward&)>;

    explicit AdProvider(MainThreadQueue& mainThread) : mainThread_(mainThread) {}
    virtual ~AdProvider() = default;
    AdProvider(const AdProvider&) = delete;
    AdProvider& operator=(const AdProvider&) = delete;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) = 0;
    // A loaded banner view on screen or off it; views are told apart by `viewId`.
    virtual void ShowBanner(int viewId, AdSize size, AdPosition position) = 0;
    virtual void HideBanner(int viewId) = 0;
    // A loaded full-screen ad over the game until the player closes it.
    virtual void PresentInterstitial(Closed closed) = 0;
    // `rewarded` at most once, before or after `closed`, never without a `closed`.
    virtual void PresentRewardedVideo(Rewarded rewarded, Closed closed) = 0;

    void Deliver(std::function<void()> event) { mainThread_.Post(std::move(event)); }

private:
    MainThreadQueue& mainThread_;
};

}  // namespace ryn

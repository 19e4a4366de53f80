// The advertising service as the game sees it: initialise with the app id, make banner views and
// interstitials, and reach the one rewarded-video object of the run. What is shown comes from the
// provider it was made with (house ads on the desktop, a scripted double in tests).
//
// The program makes one service for the run and binds it with Use(); game code reaches it through
// Get(). Get() without a bound service throws std::logic_error: a wiring fault, never a player's
// condition.
#pragma once

#include <memory>
#include <string>

#include "platform/AdFormat.h"
#include "platform/AdProvider.h"
#include "platform/BannerView.h"
#include "platform/InterstitialAd.h"
#include "platform/RewardedVideoAd.h"

namespace ryn {

class AdService final {
public:
    explicit AdService(std::shared_ptr<AdProvider> provider);
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    void Initialize(const std::string& appId);

    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position);
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId);
    RewardedVideoAd& RewardedVideo() { return *rewardedVideo_; }

    static void Use(AdService& service);
    // Unbinds `service` if it is the bound one; its owner calls this before it goes away.
    static void Release(const AdService& service);
    static bool IsBound();
    static AdService& Get();

private:
    std::shared_ptr<AdProvider> provider_;
    std::shared_ptr<RewardedVideoAd> rewardedVideo_;
    int nextViewId_ = 1;

    static AdService* bound_;
};

}  // namespace ryn

// The advertising service as the game sees it: initialise with the app id, make banner views and
// interstitials, and reach the one rewarded-video object of the run. What is shown comes from the
// provider it was made with (house ads on the desktop, a scripted double in tests).
//
// The program makes one service for the run and binds it (RunBinding: Use, Release, IsBound, Get);
// the service releases itself when it goes.
#pragma once

#include <memory>
#include <string>

#include "platform/AdFormat.h"
#include "platform/AdProvider.h"
#include "platform/BannerView.h"
#include "platform/InterstitialAd.h"
#include "platform/RewardedVideoAd.h"
#include "platform/RunBinding.h"

namespace ryn {

class AdService final : public RunBinding<AdService> {
public:
    static constexpr const char* kServiceName = "the advertising service";

    explicit AdService(std::shared_ptr<AdProvider> provider);
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    void Initialize(const std::string& appId);

    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position);
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId);
    RewardedVideoAd& RewardedVideo() { return *rewardedVideo_; }

private:
    std::shared_ptr<AdProvider> provider_;
    std::shared_ptr<RewardedVideoAd> rewardedVideo_;
    int nextViewId_ = 1;
};

}  // namespace ryn

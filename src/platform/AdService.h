// The advertising service as the game sees it: initialise with the app id, make banner views and
// interstitials, and reach the one rewarded-video object of the run. What is shown comes from the
// provider it was made with (house ads on the desktop, a scripted double in tests).
//
// The program's run makes one service and hands it to the game in its Services.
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
    // The views the game keeps for the whole run, each possibly absent: made once, they go with
    // the service that made them.
    struct Kept {
        std::shared_ptr<BannerView> bannerView;        // the strip at the top of the play screen
        std::shared_ptr<BannerView> exitDialogAd;      // the exit dialog's medium rectangle
        std::shared_ptr<InterstitialAd> Interstitial;  // the interstitial last requested
    };

    explicit AdService(std::shared_ptr<AdProvider> provider);
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    void Initialize(const std::string& appId);

    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position);
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId);
    RewardedVideoAd& RewardedVideo() { return *rewardedVideo_; }
    Kept& KeptAds() { return kept_; }

private:
    std::shared_ptr<AdProvider> provider_;
    std::shared_ptr<RewardedVideoAd> rewardedVideo_;
    int nextViewId_ = 1;
    Kept kept_;
};

}  // namespace ryn

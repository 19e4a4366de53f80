// The run's advertising service: views and interstitials made on its provider.
#include "platform/AdService.h"

#include <utility>

namespace ryn {

// Each ad object is made on the one shared provider. The rewarded video is built from the member,
// set first by declaration order, as the parameter is already moved from.
AdService::AdService(std::shared_ptr<AdProvider> provider)
    : provider_(std::move(provider)), rewardedVideo_(std::make_shared<RewardedVideoAd>(provider_)) {}

void AdService::Initialize(const std::string& appId) { provider_->Initialize(appId); }

std::shared_ptr<BannerView> AdService::CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) {
    // Ids count up from 1, so two views with the same unit id stay distinct.
    return std::make_shared<BannerView>(provider_, nextViewId_++, unitId, size, position);
}

std::shared_ptr<InterstitialAd> AdService::CreateInterstitial(const std::string& unitId) {
    return std::make_shared<InterstitialAd>(provider_, unitId);
}

}  // namespace ryn

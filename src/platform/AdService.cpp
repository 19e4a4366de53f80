// The run's advertising service and its binding.
#include "platform/AdService.h"

#include <stdexcept>

namespace ryn {

AdService* AdService::bound_ = nullptr;

AdService::AdService(std::shared_ptr<AdProvider> provider)
    : provider_(std::move(provider)), rewardedVideo_(std::make_shared<RewardedVideoAd>(provider_)) {}

AdService::~AdService() { Release(*this); }

void AdService::Initialize(const std::string& appId) {
    provider_->Initialize(appId);
}

std::shared_ptr<BannerView> AdService::CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) {
    return std::make_shared<BannerView>(provider_, nextViewId_++, unitId, size, position);
}

std::shared_ptr<InterstitialAd> AdService::CreateInterstitial(const std::string& unitId) {
    return std::make_shared<InterstitialAd>(provider_, unitId);
}

void AdService::Use(AdService& service) { bound_ = &service; }

void AdService::Release(const AdService& service) {
    if (bound_ == &service) bound_ = nullptr;
}

bool AdService::IsBound() { return bound_ != nullptr; }

AdService& AdService::Get() {
    if (!bound_) throw std::logic_error("advertising service used before the program bound it");
    return *bound_;
}

}  // namespace ryn

// Service start and the two banner views.
#include "economy/AdManager.h"

#include "economy/AdRequests.h"
#include "platform/AdService.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// Creates two banner views through the ad service and keeps them in static members, so they
// outlast the component that made them. Start initialises the service before RequestBanner loads
// anything; later calls only show or hide the top strip. A missing advertising setting reads as 1,
// so advertising is on by default.
bool AdvertisingOn() { return SecurePlayerPrefs::GetInt(RynData::dataAds, 1) == 1; }

std::shared_ptr<BannerView> MakeHiddenView(const std::string& unitId, AdSize size, AdPosition position,
                                           const AdRequest& request) {
    auto view = AdService::Get().CreateBannerView(unitId, size, position);
    view->LoadAd(request);
    view->Hide();
    return view;
}

}  // namespace

void AdManager::Start() {
    if (!AdService::IsBound()) return;
    AdService::Get().Initialize(RynData::AppID);
    if (AdvertisingOn()) RequestBanner();
}

void AdManager::RequestBanner() {
    if (!AdService::IsBound()) return;
    // Each view is tested on its own, so a repeated call creates only what is still null.
    if (!bannerView) {
        bannerView = MakeHiddenView(RynData::AdBannerID, AdSize::Banner, AdPosition::Top, AdRequests::Standard());
    }
    if (!exitDialogAd) {
        exitDialogAd = MakeHiddenView(RynData::AdExitDialogID, AdSize::MediumRectangle, AdPosition::Center,
                                      AdRequests::ExitDialog());
    }
}

void AdManager::ShowPlayBanner() {
    if (bannerView && AdvertisingOn()) bannerView->Show();
}

void AdManager::HidePlayBanner() {
    // Not tied to the advertising setting, so a visible strip can still be hidden after
    // advertising is switched off.
    if (bannerView) bannerView->Hide();
}

void AdManager::Reset() {
    bannerView.reset();
    exitDialogAd.reset();
}

}  // namespace ryn

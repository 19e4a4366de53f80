// Service start and the two banner views.
#include "economy/AdManager.h"

#include "economy/AdRequests.h"
#include "engine/Engine.h"
#include "platform/AdService.h"
#include "platform/Services.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

// A setting never stored reads as 1, so advertising is on by default.
bool AdvertisingOn() { return SecurePlayerPrefs::GetInt(RynData::dataAds, 1) == 1; }

std::shared_ptr<BannerView> MakeHiddenView(AdService& ads, const std::string& unitId, AdSize size, AdPosition position,
                                           const AdRequest& request) {
    auto view = ads.CreateBannerView(unitId, size, position);
    view->LoadAd(request);
    // Hidden as soon as its load is requested, so the view waits for an explicit Show.
    view->Hide();
    return view;
}

// Each view is made only while the service keeps none, so starting the scene again reuses the
// existing ones instead of stacking new banners.
void RequestBanner(const Services& services) {
    AdService::Kept& kept = services.ads->KeptAds();
    if (!kept.bannerView) {
        kept.bannerView =
            MakeHiddenView(*services.ads, RynData::AdBannerID, AdSize::Banner, AdPosition::Top, AdRequests::Standard());
    }
    if (!kept.exitDialogAd) {
        kept.exitDialogAd = MakeHiddenView(*services.ads, RynData::AdExitDialogID, AdSize::MediumRectangle,
                                           AdPosition::Center, AdRequests::ExitDialog());
    }
}

}  // namespace

void AdManager::Start() {
    const Services& services = Services::Of(GetEngine());
    if (services.ads == nullptr) return;
    // The service is initialised even with advertising off, and before a view is requested; only
    // the banners depend on the setting.
    services.ads->Initialize(RynData::AppID);
    if (AdvertisingOn()) RequestBanner(services);
}

void AdManager::ShowPlayBanner(const Services& services) {
    if (services.ads == nullptr) return;
    // The setting is read again at each show, so a banner made earlier stays hidden once
    // advertising is turned off.
    if (const auto& banner = services.ads->KeptAds().bannerView; banner && AdvertisingOn()) banner->Show();
}

void AdManager::HidePlayBanner(const Services& services) {
    if (services.ads == nullptr) return;
    // Hiding ignores the setting, so a banner already on screen can still be removed after
    // advertising was turned off.
    if (const auto& banner = services.ads->KeptAds().bannerView) banner->Hide();
}

}  // namespace ryn

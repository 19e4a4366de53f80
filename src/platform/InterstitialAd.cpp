// Interstitial state: loading, loaded, shown.
#include "platform/InterstitialAd.h"

#include "platform/AdProvider.h"

namespace ryn {

// Takes one interstitial from loading to loaded to shown, with two flags deciding which calls are
// accepted. The provider's callback settles a load, Show uses it up, and events go out through the
// provider's Deliver. Callbacks hold the ad weakly, so they do nothing once it is gone.
InterstitialAd::InterstitialAd(std::weak_ptr<AdProvider> provider, std::string unitId)
    : provider_(std::move(provider)), unitId_(std::move(unitId)) {}

void InterstitialAd::LoadAd(const AdRequest& request) {
    auto provider = provider_.lock();
    // A request during a load, or while an ad is ready, is dropped without an event.
    if (!provider || loading_ || loaded_) return;
    loading_ = true;
    lastRequest_ = request;
    std::weak_ptr<InterstitialAd> self = weak_from_this();
    provider->Load(AdFormat::Interstitial, unitId_, request, [self](const std::optional<std::string>& error) {
        auto ad = self.lock();
        auto provider = ad ? ad->provider_.lock() : nullptr;
        if (!provider) return;
        ad->loading_ = false;
        ad->loaded_ = !error;
        provider->Deliver([self, error] {
            if (auto ad = self.lock()) error ? ad->OnAdFailedToLoad.Raise(*error) : ad->OnAdLoaded.Raise();
        });
    });
}

void InterstitialAd::Show() {
    auto provider = provider_.lock();
    if (!provider || !loaded_) return;
    // Cleared before presenting, so a second Show cannot put the same ad up twice.
    loaded_ = false;
    std::weak_ptr<InterstitialAd> self = weak_from_this();
    provider->Deliver([self] {
        if (auto ad = self.lock()) ad->OnAdOpening.Raise();
    });
    provider->PresentInterstitial([self] {
        auto ad = self.lock();
        auto provider = ad ? ad->provider_.lock() : nullptr;
        if (!provider) return;
        provider->Deliver([self] {
            if (auto ad = self.lock()) ad->OnAdClosed.Raise();
        });
    });
}

}  // namespace ryn

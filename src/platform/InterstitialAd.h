// One full-screen interstitial of a unit id: load, ask whether it is loaded, show once. A shown
// interstitial is used up; the game makes a new one for the next.
#pragma once

#include <memory>
#include <string>

#include "platform/AdEvent.h"
#include "platform/AdRequest.h"

namespace ryn {

class AdProvider;

class InterstitialAd final : public std::enable_shared_from_this<InterstitialAd> {
public:
    InterstitialAd(std::weak_ptr<AdProvider> provider, std::string unitId);

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return loaded_; }
    // Ignored unless loaded.
    void Show();

    const std::string& UnitId() const { return unitId_; }
    const AdRequest& LastRequest() const { return lastRequest_; }

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;

private:
    std::weak_ptr<AdProvider> provider_;
    std::string unitId_;
    AdRequest lastRequest_;
    bool loading_ = false;
    bool loaded_ = false;
};

}  // namespace ryn

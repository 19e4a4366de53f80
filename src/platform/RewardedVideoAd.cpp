// Rewarded-video state: loading, loaded, showing; events posted to the main-thread queue.
#include "platform/RewardedVideoAd.h"

#include "platform/AdProvider.h"

namespace ryn {

// Moves one video through three flags, loading to loaded to showing, and raises an event at each
// step. The flags change at once, while the events go through the provider's Deliver. Callbacks
// hold the object weakly, so it must be owned by a shared_ptr, or none of them reaches it.
RewardedVideoAd::RewardedVideoAd(std::weak_ptr<AdProvider> provider) : provider_(std::move(provider)) {}

void RewardedVideoAd::LoadAd(const AdRequest& request, const std::string& unitId) {
    auto provider = provider_.lock();
    if (!provider || loading_ || loaded_ || showing_) return;
    loading_ = true;
    unitId_ = unitId;
    lastRequest_ = request;
    ++loadCount_;
    std::weak_ptr<RewardedVideoAd> self = weak_from_this();
    provider->Load(AdFormat::RewardedVideo, unitId, request, [self](const std::optional<std::string>& error) {
        if (auto video = self.lock()) video->Loaded(error);
    });
}

void RewardedVideoAd::Loaded(const std::optional<std::string>& error) {
    auto provider = provider_.lock();
    if (!provider) return;
    loading_ = false;
    // Set before the event is delivered, so a handler of OnAdLoaded can call Show straight away.
    loaded_ = !error;
    std::weak_ptr<RewardedVideoAd> self = weak_from_this();
    provider->Deliver([self, error] {
        if (auto video = self.lock()) error ? video->OnAdFailedToLoad.Raise(*error) : video->OnAdLoaded.Raise();
    });
}

void RewardedVideoAd::Show() {
    auto provider = provider_.lock();
    if (!provider || !loaded_) return;
    loaded_ = false;
    showing_ = true;
    std::weak_ptr<RewardedVideoAd> self = weak_from_this();
    provider->Deliver([self] {
        if (auto video = self.lock()) video->OnAdOpening.Raise();
    });
    // Does not look at showing_, so a reward reported after the close still reaches the game.
    auto deliver = [self](std::function<void(RewardedVideoAd&)> raise) {
        auto video = self.lock();
        auto provider = video ? video->provider_.lock() : nullptr;
        if (!provider) return;
        provider->Deliver([self, raise = std::move(raise)] {
            if (auto video = self.lock()) raise(*video);
        });
    };
    provider->PresentRewardedVideo(
        [deliver](const AdReward& reward) { deliver([reward](RewardedVideoAd& v) { v.OnAdRewarded.Raise(reward); }); },
        [self, deliver] {
            // Cleared before OnAdClosed is delivered, because LoadAd ignores calls while showing_
            // is set and a close handler may want the next video.
            if (auto video = self.lock()) video->showing_ = false;
            deliver([](RewardedVideoAd& v) { v.OnAdClosed.Raise(); });
        });
}

}  // namespace ryn

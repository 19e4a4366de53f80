// The one rewarded-video object of the run: load with a unit id, ask whether a video is loaded, show
// it. Its five events reach the game on the main thread: loaded, failed to load (with a message),
// opening, rewarded and closed. A shown video is used up; the next needs a new load.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/AdEvent.h"
#include "platform/AdFormat.h"
#include "platform/AdRequest.h"

namespace ryn {

class AdProvider;

class RewardedVideoAd final : public std::enable_shared_from_this<RewardedVideoAd> {
public:
    explicit RewardedVideoAd(std::weak_ptr<AdProvider> provider);

    // Ignored while a load is under way or a video is loaded or showing.
    void LoadAd(const AdRequest& request, const std::string& unitId);
    bool IsLoaded() const { return loaded_; }
    bool IsShowing() const { return showing_; }
    // Ignored unless loaded.
    void Show();

    const std::string& UnitId() const { return unitId_; }
    const AdRequest& LastRequest() const { return lastRequest_; }
    int LoadCount() const { return loadCount_; }

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<AdReward> OnAdRewarded;
    AdEvent<> OnAdClosed;

private:
    void Loaded(const std::optional<std::string>& error);

    std::weak_ptr<AdProvider> provider_;
    std::string unitId_;
    AdRequest lastRequest_;
    int loadCount_ = 0;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
};

}  // namespace ryn

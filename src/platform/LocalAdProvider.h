// The desktop's ad provider: house ads the game draws itself. A load takes a moment and then fills,
// unless the options say that kind never fills; a rewarded video is a card with a countdown that
// pays only when it reaches zero and may be closed at any time.
#pragma once

#include <memory>
#include <string>

#include "platform/AdProvider.h"
#include "platform/AdTimeline.h"
#include "platform/HouseAdOverlay.h"

namespace ryn {

class Engine;
class Log;

struct LocalAdOptions {
    double loadSeconds = 1.0;  // from a load request to its result
    int videoSeconds = 5;      // a rewarded video runs this long before it pays
    bool fillBanners = true;
    bool fillInterstitials = true;
    bool fillRewardedVideos = true;
};

class LocalAdProvider final : public AdProvider {
public:
    static constexpr const char* kNoFill = "no house ad to show";

    LocalAdProvider(Engine& engine, LocalAdOptions options = {});

    void Initialize(const std::string& appId) override;
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadDone done) override;
    void ShowBanner(int viewId, AdSize size, AdPosition position) override;
    void HideBanner(int viewId) override;
    void PresentInterstitial(Closed closed) override;
    void PresentRewardedVideo(Rewarded rewarded, Closed closed) override;

    const LocalAdOptions& Options() const { return options_; }
    HouseAdOverlay& Overlay() { return overlay_; }

private:
    bool Fills(AdFormat format) const;
    void CountDown(int video, int secondsLeft, const Rewarded& rewarded);

    Log& log_;
    LocalAdOptions options_;
    AdTimeline timeline_;
    HouseAdOverlay overlay_;
    int video_ = 0;  // the video on screen; a closed one's countdown stops
};

}  // namespace ryn

// What the local ad provider draws: the game's own house ads, over every scene. A banner strip (or
// the medium rectangle of the exit dialog) per view, a full-screen interstitial card with a close
// button, and a rewarded-video card with a countdown and a close button. All of it lives on one
// canvas above every other ("HouseAds"), made on first use and kept across scene loads.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/ObjectRef.h"
#include "platform/AdFormat.h"

namespace ryn {

class Engine;
class GameObject;

class HouseAdOverlay final {
public:
    static constexpr int kSortingOrder = 1000;

    explicit HouseAdOverlay(Engine& engine) : engine_(engine) {}
    ~HouseAdOverlay();
    HouseAdOverlay(const HouseAdOverlay&) = delete;
    HouseAdOverlay& operator=(const HouseAdOverlay&) = delete;

    void ShowBanner(int viewId, AdSize size, AdPosition position);
    void HideBanner(int viewId);
    bool BannerShown(int viewId) const;

    // The card covers the screen and takes every touch and the back key until `close` is tapped or
    // the back key pressed.
    void ShowInterstitial(std::function<void()> close);
    void HideInterstitial();

    void ShowRewardedVideo(int seconds, std::function<void()> close);
    // Seconds still to watch; 0 shows that the reward is earned.
    void SetRewardedCountdown(int secondsLeft);
    void HideRewardedVideo();

    // Object names, for tests and the harness.
    static std::string BannerName(int viewId) { return "HouseAdBanner_" + std::to_string(viewId); }
    static constexpr const char* kInterstitial = "HouseAdInterstitial";
    static constexpr const char* kInterstitialClose = "HouseAdInterstitialClose";
    static constexpr const char* kRewarded = "HouseAdRewarded";
    static constexpr const char* kRewardedCountdown = "HouseAdCountdown";
    static constexpr const char* kRewardedClose = "HouseAdRewardedClose";
    static constexpr const char* kRewardedProgress = "HouseAdProgress";

private:
    GameObject& Root();
    GameObject& Card(const char* name, const char* bodyKey, const char* closeName, std::function<void()> close);
    void Drop(ObjectRef& object);

    Engine& engine_;
    ObjectRef root_;
    std::map<int, ObjectRef> banners_;
    ObjectRef interstitial_;
    ObjectRef rewarded_;
    int videoSeconds_ = 0;
};

}  // namespace ryn

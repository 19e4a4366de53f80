// The ad objects over the scripted provider: events arrive through the main-thread queue in the
// scripted order, used-up ads need a new load, and nothing happens once the provider is gone.
#include "platform/AdService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessHarness.h"
#include "platform/ScriptedAdProvider.h"

namespace ryn {
namespace {

// Drives the ad objects of AdService through a ScriptedAdProvider on a headless engine, with time
// moving only when a test advances the harness. The fixture records the rewarded video's events as
// strings in one list, so a single comparison checks which events came, how often and in what
// order. Tests set the provider's script first, then load, advance past the load time, show, and
// advance again. Banners and interstitials are created per test and judged by their own state and
// the provider's records. The final test works without the fixture because it has to destroy the
// service early.
class AdServiceTest : public ::testing::Test {
protected:
    // The handlers capture this and append to events_, so they stay valid only as long as the
    // fixture does.
    AdServiceTest() : provider_(std::make_shared<ScriptedAdProvider>(harness_.GetEngine())), service_(provider_) {
        RewardedVideoAd& video = service_.RewardedVideo();
        video.OnAdLoaded.Add([this] { events_.push_back("loaded"); });
        video.OnAdFailedToLoad.Add([this](const std::string& m) { events_.push_back("failed: " + m); });
        video.OnAdOpening.Add([this] { events_.push_back("opening"); });
        video.OnAdRewarded.Add([this](const AdReward&) { events_.push_back("rewarded"); });
        video.OnAdClosed.Add([this] { events_.push_back("closed"); });
    }

    // Leaves the load finished, whether it filled or failed: the clock moves 0.05 s past the
    // scripted load time.
    void LoadVideo() {
        service_.RewardedVideo().LoadAd(AdRequestBuilder().AddTestDevice("first").Build(), "unit");
        harness_.Advance(provider_->loadSeconds + 0.05);
    }

    // Must be declared before provider_, whose initialiser already asks it for the engine.
    HeadlessHarness harness_;
    std::shared_ptr<ScriptedAdProvider> provider_;
    AdService service_;
    std::vector<std::string> events_;
};

TEST_F(AdServiceTest, VideoEventsFollowTheScriptAndNeverRunInsideTheCall) {
    struct Case {
        const char* name;
        VideoScript script;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"reward before close", VideoScript::RewardBeforeClose, {"loaded", "opening", "rewarded", "closed"}},
        {"reward after close", VideoScript::RewardAfterClose, {"loaded", "opening", "closed", "rewarded"}},
        {"closed early", VideoScript::CloseEarly, {"loaded", "opening", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three cases share one fixture and one video object, so the events of the case before
        // have to go first.
        events_.clear();
        provider_->nextVideos = c.script;
        LoadVideo();
        ASSERT_TRUE(service_.RewardedVideo().IsLoaded());
        service_.RewardedVideo().Show();
        // Show only queues its events. The list still holds just the load's event until the
        // harness advances, so a handler cannot run in the middle of the caller's code.
        EXPECT_EQ(events_, std::vector<std::string>{"loaded"}) << "an event ran inside Show";
        EXPECT_FALSE(service_.RewardedVideo().IsLoaded()) << "a shown video is used up";
        // Long enough for the latest event of the three scripts, a reward that follows the close.
        // Waiting equally long in the early-close case is what shows that no reward turns up late.
        harness_.Advance(provider_->watchSeconds + provider_->lateRewardSeconds + 0.1);
        EXPECT_EQ(events_, c.events);
    }
}

TEST_F(AdServiceTest, NoFillReportsTheFailureAndShowDoesNothing) {
    provider_->noFill.insert(AdFormat::RewardedVideo);
    LoadVideo();
    EXPECT_FALSE(service_.RewardedVideo().IsLoaded());
    // Showing without a loaded video must add no event and start nothing; the two seconds after it
    // give a stray event time to arrive.
    service_.RewardedVideo().Show();
    harness_.Advance(2);
    EXPECT_EQ(events_, std::vector<std::string>{"failed: scripted no fill"});
    EXPECT_EQ(provider_->videosShown, 0);
}

// The second request comes while the first is still running, the third after half a second, the
// same wait that leaves a banner and an interstitial loaded in other tests here. The provider must
// have seen a single load.
TEST_F(AdServiceTest, ALoadWhileLoadingOrLoadedIsNotRepeated) {
    RewardedVideoAd& video = service_.RewardedVideo();
    video.LoadAd({}, "unit");
    video.LoadAd({}, "unit");
    harness_.Advance(0.5);
    video.LoadAd({}, "unit");
    EXPECT_EQ(provider_->LoadsOf(AdFormat::RewardedVideo), 1u);
}

TEST_F(AdServiceTest, RequestsCarryTheirTestDevicesInOrder) {
    auto interstitial = service_.CreateInterstitial("inter");
    interstitial->LoadAd(AdRequestBuilder().AddTestDevice("first").AddTestDevice("second").Build());
    // No time is advanced: the provider records the request during LoadAd itself, ahead of any
    // result.
    ASSERT_EQ(provider_->loads.size(), 1u);
    EXPECT_EQ(provider_->loads[0].unitId, "inter");
    EXPECT_EQ(provider_->loads[0].request.testDevices, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AdServiceTest, BannerIsOnScreenOnlyWhileLoadedAndNotHidden) {
    auto banner = service_.CreateBannerView("banner", AdSize::Banner, AdPosition::Top);
    banner->LoadAd({});
    // Hiding while the load is running must be remembered, so the banner ends up loaded but not on
    // screen. Show then brings it up without another load.
    banner->Hide();
    harness_.Advance(0.5);
    EXPECT_TRUE(banner->IsLoaded());
    EXPECT_TRUE(provider_->bannersOnScreen.empty());
    banner->Show();
    EXPECT_EQ(provider_->bannersOnScreen.size(), 1u);
    banner->Hide();
    EXPECT_TRUE(provider_->bannersOnScreen.empty());
}

TEST_F(AdServiceTest, InterstitialOpensAndClosesOnceAndIsUsedUp) {
    auto interstitial = service_.CreateInterstitial("inter");
    int opened = 0, closed = 0;
    interstitial->OnAdOpening.Add([&] { ++opened; });
    interstitial->OnAdClosed.Add([&] { ++closed; });
    interstitial->LoadAd({});
    harness_.Advance(0.5);
    ASSERT_TRUE(interstitial->IsLoaded());
    interstitial->Show();
    // The first Show has used the ad up, so this second one must not count as another showing or
    // repeat the events.
    interstitial->Show();
    harness_.Advance(provider_->watchSeconds + 0.1);
    EXPECT_EQ(provider_->interstitialsShown, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(interstitial->IsLoaded());
}

// The banner is a shared pointer and outlives the service that made it. Calls on it must then have
// no effect: even after a second it has not loaded. The harness stands outside the block because
// the provider uses its engine.
TEST(AdServiceBindingTest, AdsKeptPastTheServiceDoNothing) {
    HeadlessHarness harness;
    std::shared_ptr<BannerView> banner;
    {
        // The provider is handed straight to the service and the test keeps no pointer to it.
        AdService service(std::make_shared<ScriptedAdProvider>(harness.GetEngine()));
        banner = service.CreateBannerView("banner", AdSize::Banner, AdPosition::Top);
    }
    banner->LoadAd({});
    banner->Show();
    harness.Advance(1);
    EXPECT_FALSE(banner->IsLoaded());
}

}  // namespace
}  // namespace ryn

// The rewarded-video handlers: what each purpose earns, what the close does to touch and purpose,
// registration once per run, and the load requests with their test devices.
#include "economy/RewardAdController.h"
#include "support/StoredBalance.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/AdManager.h"
#include "engine/HeadlessHarness.h"
#include "platform/AdService.h"
#include "platform/ScriptedAdProvider.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"
#include "state/TallyStore.h"
#include "support/TestServices.h"

namespace ryn {
namespace {

// Plays rewarded videos from a scripted provider in a headless engine and reads the outcome from
// RynData's static fields and the secure store. The first test calls the static handlers directly,
// in both orders of reward and close. The later ones start components and let frames, focus
// changes and virtual time drive them. Because RynData and the store in use are shared by all
// tests, the fixture sets them up afresh and gives them back at the end.
class RewardAdControllerTest : public ::testing::Test {
protected:
    RewardAdControllerTest() : provider_(std::make_shared<ScriptedAdProvider>(harness_.GetEngine())), ads_(provider_) {
        // The static state is reset before the ids are filled in, and the store is put in use
        // before the balance is written to it.
        RynData::Reset();
        SecurePlayerPrefs::Use(harness_.Store(),
                               StoreSecrets{SecretText(32, 'a'), SecretText(32, 'b'), {1, 2, 3, 4, 5, 6, 7, 8}});
        RynData::AdRewardID = "rewarded-unit";
        RynData::AdTestDeviceFirst = "device-1";
        RynData::AdTestDeviceSecond = "device-2";
        SetStoredBalance(1);
    }
    ~RewardAdControllerTest() override {
        RynData::Reset();
        // The destructor body runs before the members go, so the store being released still
        // exists.
        SecurePlayerPrefs::Release(harness_.Store());
    }
    RewardAdController& StartController() {
        auto& controller = harness_.GetEngine().CreateObject("Rewards").AddComponent<RewardAdController>();
        // One frame lets the new component start before the caller looks at its effects.
        harness_.RunFrames(1);
        return controller;
    }
    static int Coins() { return SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0); }

    // Members are built in this order and destroyed in reverse: provider_ needs the engine, ads_
    // needs provider_, and run_ needs the engine and ads_. Reordering them would hand out objects
    // that are not built yet.
    HeadlessHarness harness_;
    std::shared_ptr<ScriptedAdProvider> provider_;
    AdService ads_;
    test::TestServices run_{harness_.GetEngine(), {.ads = &ads_}};
};

TEST_F(RewardAdControllerTest, EachPurposeEarnsItsRewardAndTheCloseSettlesTouch) {
    struct Case {
        const char* name;
        REWARD purpose;
        bool rewardFirst;
        int coins;
        int hint;
        bool refresh, resetForHint, touchAfter;
        REWARD purposeAfter;
    };
    // A coin video pays 3, so 1 becomes 4. The close clears a coin purpose, so a reward that
    // arrives later finds NONE and pays nothing. It leaves HINT standing, so a late hint is still
    // paid. The hint value is world * 1000 + level: 3 * 1000 + 12 = 3012. Only the results-screen
    // purpose, STARCOIN, leaves touch off after the close.
    const Case cases[] = {
        {"results coins", REWARD::STARCOIN, true, 4, 0, true, false, false, REWARD::NONE},
        {"in-game coins", REWARD::STARCOIN2, true, 4, 0, true, false, true, REWARD::NONE},
        {"coins reported after the close", REWARD::STARCOIN2, false, 1, 0, false, false, true, REWARD::NONE},
        {"hint", REWARD::HINT, true, 1, 3012, false, true, true, REWARD::HINT},
        {"hint reported after the close", REWARD::HINT, false, 1, 3012, false, true, true, REWARD::HINT},
        {"no purpose", REWARD::NONE, true, 1, 0, false, false, true, REWARD::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStoredBalance(1);
        SecurePlayerPrefs::SetInt(RynData::dataHintLevel, 0);
        RynData::Hint = 0;
        // The flags start false, so one found true afterwards was set by the handlers in this
        // case.
        RynData::NeedResfreshCoin = RynData::NeedResetforHint = RynData::IsAdClosed = false;
        RynData::World = 3;
        RynData::Level = 12;
        RynData::Reward = c.purpose;
        RynData::TouchEnabled = false;
        // The tally keeps growing from case to case in the same store, so the difference is
        // compared, not the total.
        const std::int64_t hintsBefore = TallyStore::Stored().Hints();
        // The reported amount of 99 must not reach the balance: what is paid depends on the
        // purpose alone.
        if (c.rewardFirst) RewardAdController::HandleAdRewarded({"coins", 99}, harness_.GetEngine().GetLog());
        RewardAdController::HandleAdClosed(run_.Get());
        if (!c.rewardFirst) RewardAdController::HandleAdRewarded({"coins", 99}, harness_.GetEngine().GetLog());
        EXPECT_EQ(Coins(), c.coins);
        // The default of -1 tells a missing key apart from a stored 0.
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataHintLevel, -1), c.hint);
        EXPECT_EQ(RynData::Hint, c.hint);
        EXPECT_EQ(RynData::NeedResfreshCoin, c.refresh);
        EXPECT_EQ(RynData::NeedResetforHint, c.resetForHint);
        EXPECT_TRUE(RynData::IsAdClosed);
        EXPECT_EQ(RynData::TouchEnabled, c.touchAfter);
        EXPECT_EQ(RynData::Reward, c.purposeAfter);
        EXPECT_EQ(TallyStore::Stored().Hints() - hintsBefore, c.purpose == REWARD::HINT ? 1 : 0)
            << "a hint paid by a video counts as a hint used";
    }
}

TEST_F(RewardAdControllerTest, HandlersAreRegisteredOnceAndRequestsCarryBothTestDevices) {
    StartController();
    StartController();
    EXPECT_TRUE(RynData::IsRewardAdHandler);
    EXPECT_EQ(ads_.RewardedVideo().OnAdClosed.HandlerCount(), 1u);
    EXPECT_EQ(ads_.RewardedVideo().OnAdRewarded.HandlerCount(), 1u);
    // The check is fatal because the lines below index loads[0].
    ASSERT_EQ(provider_->LoadsOf(AdFormat::RewardedVideo), 1u) << "the second start finds one loading";
    EXPECT_EQ(provider_->loads[0].unitId, "rewarded-unit");
    EXPECT_EQ(provider_->loads[0].request.testDevices, (std::vector<std::string>{"device-1", "device-2"}));
}

TEST_F(RewardAdControllerTest, AClosedVideoAsksForTheNext) {
    StartController();
    harness_.Advance(0.5);
    RynData::Reward = REWARD::STARCOIN2;
    ads_.RewardedVideo().Show();
    // A little past the watching time, both reward and close have been handled: the balance is 1 +
    // 3 = 4, and a second load follows the one made at the start.
    harness_.Advance(provider_->watchSeconds + 0.1);
    EXPECT_EQ(Coins(), 4);
    EXPECT_EQ(provider_->LoadsOf(AdFormat::RewardedVideo), 2u);
}

TEST_F(RewardAdControllerTest, FocusBackWithAHintVideoForThisLevelGivesTouchBackHalfASecondLater) {
    RewardAdController& controller = StartController();
    RynData::World = 1;
    RynData::Level = 7;
    RynData::Reward = REWARD::HINT;
    // 1007 is world 1, level 7, the level set above, so the hint belongs to the level being
    // played.
    RynData::Hint = 1007;
    RynData::TouchEnabled = false;
    RynData::IsHintMenu = true;
    controller.OnApplicationFocus(false);
    harness_.Advance(1);
    EXPECT_FALSE(RynData::TouchEnabled) << "losing the focus does nothing";
    harness_.SetFocus(true);
    // 0.45 s is just short of the half second and the further 0.1 s takes it to 0.55 s, so the two
    // checks bracket the delay.
    harness_.Advance(0.45);
    EXPECT_FALSE(RynData::TouchEnabled);
    harness_.Advance(0.1);
    EXPECT_TRUE(RynData::TouchEnabled);
    EXPECT_FALSE(RynData::IsHintMenu);
}

TEST_F(RewardAdControllerTest, BannersAreMadeOnceWhileAdvertisingIsOn) {
    RynData::AdBannerID = "banner-unit";
    RynData::AdExitDialogID = "exit-unit";
    // The first start has advertising off and keeps no banner, the second makes the ads, and the
    // third finds them already made.
    for (int ads : {0, 1, 1}) {
        SecurePlayerPrefs::SetInt(RynData::dataAds, ads);
        harness_.GetEngine().CreateObject("Ads").AddComponent<AdManager>();
        harness_.RunFrames(1);
        EXPECT_EQ(ads_.KeptAds().bannerView != nullptr, ads == 1);
    }
    EXPECT_EQ(provider_->initializedWith.size(), 3u) << "initialised on every start";
    // The exit dialog's ad is also loaded in the Banner format, so two loads are one of each, with
    // none added by the third start.
    ASSERT_EQ(provider_->LoadsOf(AdFormat::Banner), 2u);
    EXPECT_EQ(provider_->loads[0].unitId, "banner-unit");
    EXPECT_EQ(provider_->loads[0].request.testDevices, (std::vector<std::string>{"device-1", "device-2"}));
    EXPECT_EQ(provider_->loads[1].unitId, "exit-unit");
    EXPECT_EQ(provider_->loads[1].request.testDevices, std::vector<std::string>{"device-2"});
    harness_.Advance(1);
    EXPECT_TRUE(provider_->bannersOnScreen.empty()) << "both wait hidden";
    EXPECT_EQ(ads_.KeptAds().exitDialogAd->Size(), AdSize::MediumRectangle);
}

}  // namespace
}  // namespace ryn

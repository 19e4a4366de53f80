// The in-game free-coin offer: when it shows, for how long, the video it sells, and its end on the clear.
#include "AdsPlayFixture.h"
#include "economy/StarRewardinGame.h"

namespace ryn::test {
namespace {

class PlayFreeCoinsTest : public AdsPlayFixture {
protected:
    bool OfferShown() { return harness_.Get<StarRewardinGame>("StarRewardinGame")->Shown(); }
    // From the scene's start (Play has run kStarted seconds already) to `seconds`.
    void AdvanceTo(double seconds) {
        harness_.Advance(seconds - elapsed_);
        elapsed_ = seconds;
    }
    void PlayLevel(int coins, int progress = 1) {
        SetCoins(coins);
        SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, progress);
        PlayWithVideo();
        elapsed_ = kStarted + provider_->loadSeconds + 0.1;
    }
    double elapsed_ = 0;
};

TEST_F(PlayFreeCoinsTest, ShowsEvery120SecondsFor15OnAnUnclearedLevelWithFewCoins) {
    PlayLevel(3);
    AdvanceTo(119.9);
    EXPECT_FALSE(OfferShown());
    AdvanceTo(120.1);
    EXPECT_TRUE(OfferShown());
    AdvanceTo(134.9);
    EXPECT_TRUE(OfferShown());
    AdvanceTo(135.1);
    EXPECT_FALSE(OfferShown());
    AdvanceTo(240.1);
    EXPECT_TRUE(OfferShown());
}

TEST_F(PlayFreeCoinsTest, NeverShowsWhenTheTestFails) {
    struct Case {
        const char* name;
        int coins, progress, solution;
    };
    const Case cases[] = {
        {"4 coins", 4, 1, 0},
        {"level cleared before", 0, 5, 0},
        {"solution held", 0, 1, 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SecurePlayerPrefs::SetInt(RynData::dataSolutionLevel, c.solution);
        PlayLevel(c.coins, c.progress);
        AdvanceTo(121);
        EXPECT_FALSE(OfferShown());
    }
}

TEST_F(PlayFreeCoinsTest, WithoutAVideoItAsksForOneInsteadOfShowing) {
    provider_->noFill.insert(AdFormat::RewardedVideo);
    SetCoins(0);
    Play(1, 1);
    AdvanceTo(365);
    const std::size_t loads = provider_->LoadsOf(AdFormat::RewardedVideo);
    harness_.Advance(120);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(provider_->LoadsOf(AdFormat::RewardedVideo), loads + 1);
}

TEST_F(PlayFreeCoinsTest, TheClearEndsTheOffers) {
    PlayLevel(0);
    Draw({2, 0, 1, 2, 3});
    ASSERT_TRUE(Game().Rules()->IsCleared());
    AdvanceTo(125);
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(harness_.Get<StarRewardinGame>("StarRewardinGame")->Stopped());
}

// The label follows 0.5 to 0.7 s after the close; a reward reported after the close pays nothing.
TEST_F(PlayFreeCoinsTest, TappedOfferPaysThreeCoinsOnlyWhenTheRewardPrecedesTheClose) {
    struct Case {
        const char* name;
        VideoScript script;
        int coinsAfter;
    };
    const Case cases[] = {
        {"reward before close", VideoScript::RewardBeforeClose, 5},
        {"reward after close", VideoScript::RewardAfterClose, 2},
        {"closed early", VideoScript::CloseEarly, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        provider_->nextVideos = c.script;
        PlayLevel(2);
        AdvanceTo(120.1);
        ASSERT_TRUE(harness_.Tap("StarRewardinGame"));
        EXPECT_FALSE(OfferShown());
        EXPECT_EQ(RynData::Reward, REWARD::STARCOIN2);
        AdvanceTo(120.1 + provider_->watchSeconds + 0.45);  // closed 0.4 s ago
        EXPECT_EQ(TextOf("NumStarCoin"), "2");
        AdvanceTo(120.1 + provider_->watchSeconds + 0.8);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(TextOf("NumStarCoin"), std::to_string(c.coinsAfter));
        EXPECT_EQ(RynData::Reward, REWARD::NONE);
        EXPECT_TRUE(RynData::TouchEnabled);
    }
}

// Every credited video adds a cycle to the one already waiting: after two, three cycles run, seen as
// three video requests in 120 s once no video fills (the second video is longer, so that no two
// cycles ask in the same moment, when one request would cover both).
TEST_F(PlayFreeCoinsTest, TwoCreditedVideosLeaveThreeCyclesRunning) {
    PlayLevel(0);
    const auto watchOffer = [this](double at) {
        AdvanceTo(at);
        ASSERT_TRUE(OfferShown());
        ASSERT_TRUE(harness_.Tap("StarRewardinGame"));
    };
    watchOffer(120.1);
    AdvanceTo(120.1 + provider_->watchSeconds + 0.8);
    provider_->watchSeconds = 3;
    watchOffer(240.1);
    provider_->noFill.insert(AdFormat::RewardedVideo);  // the close's request fails
    AdvanceTo(240.1 + provider_->watchSeconds + 0.8);
    ASSERT_EQ(Coins(), 6);
    SetCoins(0);
    AdvanceTo(365);
    const std::size_t loads = provider_->LoadsOf(AdFormat::RewardedVideo);
    AdvanceTo(485);
    EXPECT_EQ(provider_->LoadsOf(AdFormat::RewardedVideo), loads + 3);
}

}  // namespace
}  // namespace ryn::test

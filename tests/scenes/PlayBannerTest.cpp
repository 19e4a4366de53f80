// The banner strip of the play screen: made and shown while advertising is on, gone with the screen,
// never made while it is off.
#include "AdsPlayFixture.h"
#include "platform/BannerView.h"

namespace ryn::test {
namespace {

class PlayBannerTest : public AdsPlayFixture {
protected:
    // Needs the kept view and the provider's own list to agree. The null test comes first because
    // no view is made while advertising is off.
    bool BannerOnScreen() {
        return Kept().bannerView && Kept().bannerView->OnScreen() && !provider_->bannersOnScreen.empty();
    }
};

TEST_F(PlayBannerTest, ShownInPlayOnlyWhileAdvertisingIsOn) {
    for (int ads : {0, 1}) {
        SCOPED_TRACE(ads == 1 ? "advertising on" : "advertising off");
        // Kept views outlast a scene, so each pass starts from none; otherwise the null checks
        // below could see a view left by earlier play.
        Kept() = {};
        SecurePlayerPrefs::SetInt(RynData::dataAds, ads);
        Play(1, 1);
        harness_.Advance(provider_->loadSeconds + 0.1);
        EXPECT_EQ(Kept().bannerView != nullptr, ads == 1);
        EXPECT_EQ(Kept().exitDialogAd != nullptr, ads == 1);
        EXPECT_EQ(BannerOnScreen(), ads == 1);
        // With advertising on two views exist by now, but only the strip counts as on screen.
        EXPECT_EQ(provider_->bannersOnScreen.size(), ads == 1 ? 1u : 0u) << "the exit dialog's rectangle waits";
    }
}

TEST_F(PlayBannerTest, LeavingThePlayScreenHidesTheStripAndTheNextLevelShowsTheSameView) {
    Play(1, 1);
    harness_.Advance(provider_->loadSeconds + 0.1);
    ASSERT_TRUE(BannerOnScreen());
    const BannerView* first = Kept().bannerView.get();
    ASSERT_TRUE(Load(SceneNames::SelectLevel));
    harness_.RunFrames(2);
    EXPECT_FALSE(BannerOnScreen());
    Play(1, 1);
    EXPECT_TRUE(BannerOnScreen());
    EXPECT_EQ(Kept().bannerView.get(), first) << "made once per run";
    // Both loads belong to the first Play; a third would mean that coming back loaded again.
    EXPECT_EQ(provider_->LoadsOf(AdFormat::Banner), 2u) << "one strip, one rectangle";
}

}  // namespace
}  // namespace ryn::test

// The house ads on screen: loading takes its time, the rewarded card counts down and pays only at
// the end, both full-screen cards close from their button, banners appear and go, and every text of
// every ad reads on what it stands on.
#include "platform/LocalAdProvider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/HeadlessHarness.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "platform/AdService.h"
#include "support/Contrast.h"

namespace ryn {
namespace {

// Runs AdService over the LocalAdProvider, which draws its ads as objects in the headless scene,
// so the tests find, read and tap them by the names in HouseAdOverlay. The fixture sets a load of
// one second and a video of three, and the waits in its tests are chosen around those two numbers.
// Reward and close events go into a shared list, while the layout tests measure the objects under
// the HouseAds root. A few frames are run after a show or a tap so that the scene catches up
// before it is inspected.
class LocalAdProviderTest : public ::testing::Test {
protected:
    // The harness must come first among the members, since the provider is built from its engine
    // and the service from the provider.
    LocalAdProviderTest()
        : provider_(std::make_shared<LocalAdProvider>(harness_.GetEngine(),
                                                      LocalAdOptions{.loadSeconds = 1, .videoSeconds = 3})),
          service_(provider_) {
        RewardedVideoAd& video = service_.RewardedVideo();
        video.OnAdRewarded.Add([this](const AdReward&) { events_.push_back("rewarded"); });
        video.OnAdClosed.Add([this] { events_.push_back("closed"); });
    }

    // Brackets the one-second load: not ready at 0.9 s, ready at 1.1 s. A failed ASSERT here
    // leaves only this helper, so the calling test still runs on.
    void LoadAndShowVideo() {
        service_.RewardedVideo().LoadAd({}, "unit");
        harness_.Advance(0.9);
        ASSERT_FALSE(service_.RewardedVideo().IsLoaded()) << "a load takes a moment";
        harness_.Advance(0.2);
        ASSERT_TRUE(service_.RewardedVideo().IsLoaded());
        service_.RewardedVideo().Show();
        harness_.RunFrames(2);
    }

    // A missing countdown gives a readable text, so a comparison fails with a clear message and no
    // null pointer is followed.
    std::string Countdown() const {
        const Text* text = harness_.Get<Text>(HouseAdOverlay::kRewardedCountdown);
        return text ? text->GetText() : "(none)";
    }

    HeadlessHarness harness_;
    std::shared_ptr<LocalAdProvider> provider_;
    AdService service_;
    std::vector<std::string> events_;
};

TEST_F(LocalAdProviderTest, RewardedCardCountsDownThenPaysAndClosesOnTap) {
    LoadAndShowVideo();
    EXPECT_EQ(Countdown(), "Reward in 3 s");
    harness_.Advance(1);
    EXPECT_EQ(Countdown(), "Reward in 2 s");
    EXPECT_TRUE(events_.empty());
    // Together with the second above this makes 3.1 s, just past the three-second video, so the
    // reward is due but nobody has closed the card.
    harness_.Advance(2.1);
    EXPECT_EQ(events_, std::vector<std::string>{"rewarded"});
    EXPECT_TRUE(service_.RewardedVideo().IsShowing()) << "the card waits for the player to close it";
    ASSERT_TRUE(harness_.Tap(HouseAdOverlay::kRewardedClose));
    harness_.RunFrames(2);
    EXPECT_EQ(events_, (std::vector<std::string>{"rewarded", "closed"}));
    // Closing takes the card out of the scene, as well as reporting the event.
    EXPECT_EQ(harness_.Find(HouseAdOverlay::kRewarded), nullptr);
}

TEST_F(LocalAdProviderTest, ClosingEarlyPaysNothingEvenWhenTheCountdownWouldHaveEnded) {
    LoadAndShowVideo();
    // Halfway through the three seconds. The five that follow run well past the point where the
    // reward would have come, so a countdown that went on after the close would show up as an
    // extra event.
    harness_.Advance(1.5);
    ASSERT_TRUE(harness_.Tap(HouseAdOverlay::kRewardedClose));
    harness_.Advance(5);
    EXPECT_EQ(events_, std::vector<std::string>{"closed"});
}

TEST_F(LocalAdProviderTest, InterstitialCoversTheScreenUntilClosed) {
    auto interstitial = service_.CreateInterstitial("inter");
    bool closed = false;
    interstitial->OnAdClosed.Add([&] { closed = true; });
    interstitial->LoadAd({});
    harness_.Advance(1.1);
    interstitial->Show();
    harness_.RunFrames(2);
    ASSERT_NE(harness_.Find(HouseAdOverlay::kInterstitial), nullptr);
    // An interstitial has no countdown that ends it; ten seconds pass and it stays until its
    // button is tapped.
    harness_.Advance(10);
    EXPECT_FALSE(closed);
    ASSERT_TRUE(harness_.Tap(HouseAdOverlay::kInterstitialClose));
    harness_.RunFrames(2);
    EXPECT_TRUE(closed);
    EXPECT_EQ(harness_.Find(HouseAdOverlay::kInterstitial), nullptr);
}

TEST_F(LocalAdProviderTest, BannerStripAppearsWhenShownAndGoesWhenHidden) {
    auto banner = service_.CreateBannerView("banner", AdSize::Banner, AdPosition::Top);
    banner->LoadAd({});
    // Hidden before the load ends, so the load finishing must not put the strip in the scene.
    banner->Hide();
    harness_.Advance(1.1);
    // The number belongs to the first banner created from this provider.
    const std::string name = HouseAdOverlay::BannerName(1);
    EXPECT_EQ(harness_.Find(name), nullptr);
    banner->Show();
    harness_.RunFrames(1);
    ASSERT_NE(harness_.Find(name), nullptr);
    // Reference y grows upwards, so a large value means near the top edge.
    EXPECT_GT(harness_.ReferencePointOf(*harness_.Find(name)).y, 1800) << "the strip sits at the top";
    banner->Hide();
    harness_.RunFrames(1);
    EXPECT_EQ(harness_.Find(name), nullptr);
}

// Children of the root are drawn in order, the last on top. The strip joins the scene after the
// interstitial and would cover it if it were simply added at the end, so the interstitial has to
// remain the last child.
TEST_F(LocalAdProviderTest, ABannerShownWhileAFullScreenAdIsUpStaysUnderIt) {
    auto interstitial = service_.CreateInterstitial("inter");
    interstitial->LoadAd({});
    auto banner = service_.CreateBannerView("banner", AdSize::Banner, AdPosition::Top);
    banner->LoadAd({});
    banner->Hide();
    harness_.Advance(1.1);
    interstitial->Show();
    harness_.RunFrames(1);
    banner->Show();  // the next scene starts under the interstitial
    harness_.RunFrames(1);
    const GameObject* root = harness_.Find("HouseAds");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Children().back()->Name(), HouseAdOverlay::kInterstitial);
}

// The overlay lives across scenes, so it must follow a window that changes shape: a strip laid out
// for the old shape would cover the top of the new one or stick out of its sides.
TEST_F(LocalAdProviderTest, ATopBannerStaysWhollyInViewWhenTheWindowChangesShape) {
    harness_.GetEngine().SetScreenSize(540, 960);
    auto banner = service_.CreateBannerView("banner", AdSize::Banner, AdPosition::Top);
    banner->LoadAd({});
    harness_.Advance(1.1);
    // Fetched once and measured after the size changes too, so the test relies on the overlay
    // moving this same object and not replacing it with a new one.
    const GameObject* strip = harness_.Find(HouseAdOverlay::BannerName(1));
    ASSERT_NE(strip, nullptr);
    const Camera& camera = harness_.GetEngine().GetCamera();
    // A narrower window than the first, a smaller one of the same 9:16 shape, and one wider than
    // it is high.
    for (const auto& [w, h] : {std::pair{400, 1000}, std::pair{360, 640}, std::pair{1600, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        harness_.GetEngine().SetScreenSize(w, h);
        harness_.RunFrames(1);
        // Sizes on the rectangle are in the overlay's own units; the root's scale turns them into
        // world units, in which positions and the camera are given.
        const float units = harness_.Find("HouseAds")->GetTransform().LocalScale().x;
        const Vec2 half = strip->GetRectTransform()->Size() * (units / 2);
        const Vec3 centre = strip->GetTransform().Position();
        // The camera fixes the height of the view, and the width follows from the window's shape:
        // at 400 x 1000 half the width is 0.2 of WorldHeight, at 1600 x 1000 it is 0.8.
        const float viewHalfWidth = camera.WorldHeight() / 2 * static_cast<float>(w) / static_cast<float>(h);
        // Distance of the strip's centre from the middle plus half its width gives its farther
        // side edge. The small allowance covers float rounding.
        EXPECT_LE(std::abs(centre.x - camera.center.x) + half.x, viewHalfWidth + 1e-3f);
        EXPECT_NEAR(centre.y + half.y, camera.center.y + camera.WorldHeight() / 2, 1e-3f) << "at the top edge";
        EXPECT_LE(half.y * 2, camera.WorldHeight() * 0.1f) << "a strip, not a tenth of the screen";
    }
}

// What a text stands on: the images of its parents laid one over the other, from the outermost.
Color Behind(const Text& text) {
    std::vector<const Image*> images;
    // Starts at the parent, so an image on the text's own object is not counted as its background.
    for (const GameObject* o = text.GetGameObject().Parent(); o != nullptr; o = o->Parent()) {
        if (const Image* image = o->GetComponent<Image>()) images.push_back(image);
    }
    // Stands for what is seen where no image covers fully; an opaque image further in replaces it
    // completely.
    Color under = Colors::Black;
    // The walk up the parents collected the innermost image first, so it is read backwards to
    // blend from the outside in.
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
        const Color& c = (*it)->color;
        // Moves each channel towards the image's colour by its alpha. White at alpha 0.25 over
        // black gives 0.25; black at 0.6 over that gives 0.25 - 0.25 * 0.6 = 0.1. The result is
        // opaque, ready for the next layer.
        under = {under.r + (c.r - under.r) * c.a, under.g + (c.g - under.g) * c.a, under.b + (c.b - under.b) * c.a, 1};
    }
    return under;
}

TEST_F(LocalAdProviderTest, EveryTextOfEveryAdReadsOnWhatItStandsOn) {
    auto strip = service_.CreateBannerView("strip", AdSize::Banner, AdPosition::Top);
    auto rectangle = service_.CreateBannerView("rectangle", AdSize::MediumRectangle, AdPosition::Center);
    auto interstitial = service_.CreateInterstitial("inter");
    strip->LoadAd({});
    rectangle->LoadAd({});
    interstitial->LoadAd({});
    service_.RewardedVideo().LoadAd({}, "unit");
    harness_.Advance(1.1);
    // Both full-screen cards are put up together with the two banners, so one pass over the root
    // reaches the texts of all four.
    interstitial->Show();
    service_.RewardedVideo().Show();
    harness_.RunFrames(2);
    const GameObject* root = harness_.Find("HouseAds");
    ASSERT_NE(root, nullptr);
    int texts = 0;
    for (const Text* text : root->GetComponentsInChildren<Text>()) {
        // Font sizes are in reference units, two to a pixel at 540 x 960: 48 is 24 px and 38 is 19
        // px.
        ++texts;
        // Large text (24 px at 540 x 960, or bold from about 19 px) may have 3:1, the rest 4.5:1.
        const bool large = text->fontSize >= 48 || (text->bold && text->fontSize >= 38);
        EXPECT_GE(Contrast(text->color, Behind(*text)), large ? 3.0 : 4.5)
            << text->GetGameObject().Name() << " \"" << text->GetText() << "\"";
    }
    // Without a lower bound the loop would pass just as well if an ad had failed to appear and had
    // no texts to check.
    EXPECT_GE(texts, 12) << "the strip, the rectangle and both cards are up";
}

// Built without the fixture because the provider takes its options when it is constructed. The
// failure must arrive with the provider's own message and leave no video loaded.
TEST(LocalAdProviderNoFillTest, ConfiguredNoFillFailsTheLoad) {
    HeadlessHarness harness;
    AdService service(
        std::make_shared<LocalAdProvider>(harness.GetEngine(), LocalAdOptions{.fillRewardedVideos = false}));
    std::string failure;
    service.RewardedVideo().OnAdFailedToLoad.Add([&](const std::string& m) { failure = m; });
    service.RewardedVideo().LoadAd({}, "unit");
    harness.Advance(2);
    EXPECT_FALSE(service.RewardedVideo().IsLoaded());
    EXPECT_EQ(failure, LocalAdProvider::kNoFill);
}

}  // namespace
}  // namespace ryn

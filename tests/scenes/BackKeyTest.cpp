// The back key through real scenes: pop-ups closed top-most first, the half-second guard, the exit
// dialog opened and closed on the main menu, the exit sequence waiting for a cloud operation, the
// game restarting from "Init" on its return, and the play screen's pause pop-up.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "SceneFixture.h"
#include "engine/BackKeyCover.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "flow/AndroidBackButtonCtrl.h"
#include "platform/AdService.h"
#include "platform/BannerView.h"
#include "platform/ScriptedAdProvider.h"
#include "routing/FadeOut.h"
#include "scenes/ExitDialogPanel.h"
#include "scenes/PausePanel.h"
#include "state/PopupTable.h"
#include "state/SceneNames.h"
#include "state/ThemePalette.h"
#include "support/TestServices.h"

namespace ryn {
namespace {

// Registers two small scenes, a menu with an exit dialog and a screen that leads back to it, and
// drives them with the back key and taps. The dialog object stays in the scene, so its position,
// compared with the pop-up table's shown and parked places, tells whether it is open. The flags in
// RynData are static and outlast a scene, which is why the tests check them beside the positions.
// Harness time is moved between presses to get past the half-second guard or to stay inside it.
// The pause and level-stepping tests use the real play scene instead.
constexpr const char* kMenu = "BackKeyMenu";
constexpr const char* kOther = "BackKeyOther";

// A main menu with only its exit dialog, and a screen that goes back to it.
class BackKeyTest : public test::SceneFixture {
protected:
    BackKeyTest() {
        Engine& engine = harness_.GetEngine();
        engine.RegisterScene(kMenu, [](Engine& e) {
            // With "Exit" as its target the back key opens the exit dialog here, where the other
            // screen, given a scene name, fades to that scene.
            const SceneFrameObjects frame = SceneFrame::Build(e, {.sceneToGo = "Exit"});
            ExitDialogPanel::Build(e, *frame.canvas, *frame.theme, *frame.back);
        });
        engine.RegisterScene(kOther, [](Engine& e) { SceneFrame::Build(e, {.sceneToGo = kMenu}); });
        // Init may be registered already. The quit test needs a scene of that name to come back
        // to, and a bare frame is enough.
        if (!engine.HasScene(SceneNames::Init))
            engine.RegisterScene(SceneNames::Init, [](Engine& e) { SceneFrame::Build(e); });
    }

    void Open(const char* scene) {
        ASSERT_TRUE(Load(scene));
        harness_.Advance(1.0);  // past the guard measured from the start of the run
    }
    Vec2 DialogAt() const { return harness_.Find(ExitDialogPanel::kName)->GetRectTransform()->anchoredPosition; }
    Vec2 Shown() const { return PopupTable::Of(PopupId::ExitDialog).shown; }
    Vec2 Parked() const { return PopupTable::Of(PopupId::ExitDialog).parked; }
};

TEST_F(BackKeyTest, APressWithinHalfASecondOfTheLastIsIgnored) {
    Open(kMenu);
    EXPECT_EQ(DialogAt(), Parked());
    harness_.PressBack();
    EXPECT_EQ(DialogAt(), Shown());
    EXPECT_TRUE(RynData::IsExitDialog);
    harness_.Advance(0.4);
    harness_.PressBack();
    EXPECT_EQ(DialogAt(), Shown()) << "400 ms later: ignored";
    // 0.4 + 0.2 = 0.6 s since the first press but only 0.2 s since the ignored one. The next press
    // works, so an ignored press does not start the half second again.
    harness_.Advance(0.2);
    harness_.PressBack();
    EXPECT_EQ(DialogAt(), Parked()) << "600 ms after the first: closes";
    EXPECT_FALSE(RynData::IsExitDialog);
}

TEST_F(BackKeyTest, CancelClosesTheDialogAndAnotherScreenFadesBack) {
    Open(kMenu);
    harness_.PressBack();
    ASSERT_TRUE(harness_.Tap("ExitCancel"));
    EXPECT_EQ(DialogAt(), Parked());
    EXPECT_FALSE(RynData::IsExitDialog);

    Open(kOther);
    harness_.PressBack();
    EXPECT_TRUE(FadeOut::Fading());
    harness_.Advance(0.5);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), kMenu);
}

TEST_F(BackKeyTest, QuittingWaitsForTheCloudOperationThenComesBackThroughInit) {
    Open(kMenu);
    harness_.PressBack();
    // Set directly, to act as a cloud operation that is running when OK is tapped.
    RynData::isGPGSProcessing = true;
    ASSERT_TRUE(harness_.Tap("ExitOk"));
    // Four times as long as the whole exit takes once it is free to run, so only the flag can be
    // holding it back.
    harness_.Advance(2.0);
    EXPECT_EQ(harness_.Device().leaveRequests, 0) << "a cloud save is still running";
    EXPECT_EQ(DialogAt(), Shown());

    RynData::isGPGSProcessing = false;
    harness_.Advance(0.35);
    EXPECT_EQ(DialogAt(), Shown()) << "the dialog stays 0.4 s after the save";
    EXPECT_EQ(harness_.Device().leaveRequests, 0);
    // 0.7 s since the flag was cleared, past both the 0.4 s for the dialog and the roughly 0.5 s
    // for the request to leave.
    harness_.Advance(0.35);
    EXPECT_EQ(DialogAt(), Parked());
    EXPECT_EQ(harness_.Get<CanvasGroup>(ExitDialogPanel::kCoverName)->alpha, 1);
    EXPECT_EQ(harness_.Device().leaveRequests, 1) << "about 0.5 s after the save";

    harness_.SetFocus(false);
    // Losing focus changes nothing yet; the restart belongs to the return, and the scene has
    // changed one frame after it.
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), kMenu);
    harness_.SetFocus(true);
    harness_.RunFrames(1);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Init);
}

// The shipped value is a page in the asset folder, opened as a file like the other shipped pages.
TEST_F(BackKeyTest, MoreGamesOpensTheShippedDevelopersPage) {
    Open(kMenu);
    ASSERT_EQ(GameLinks::DeveloperPage, "pages/developer.html");
    harness_.PressBack();
    ASSERT_TRUE(harness_.Tap("ExitMore"));
    ASSERT_EQ(harness_.Device().openedUrls.size(), 1u);
    const std::string& opened = harness_.Device().openedUrls[0];
    EXPECT_EQ(opened.rfind("file://", 0), 0u) << opened;
    EXPECT_TRUE(std::filesystem::exists(opened.substr(7))) << opened;
}

// The counterpart of the quit test: a return restarts the game only after a quit, not after every
// change of focus.
TEST_F(BackKeyTest, AFocusGainWithoutAQuitStaysOnTheMenu) {
    Open(kMenu);
    harness_.SetFocus(false);
    harness_.SetFocus(true);
    harness_.RunFrames(1);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), kMenu);
}

TEST_F(BackKeyTest, TheExitDialogShowsItsAdvertisementInPlaceOfTheBanner) {
    auto provider = std::make_shared<ScriptedAdProvider>(harness_.GetEngine());
    AdService ads(provider);
    // Declared after ads, so it is destroyed first and never outlives the service it was given.
    const test::TestServices run(harness_.GetEngine(), {.ads = &ads});
    AdService::Kept& kept = ads.KeptAds();
    kept.bannerView = ads.CreateBannerView("banner", AdSize::Banner, AdPosition::Top);
    kept.exitDialogAd = ads.CreateBannerView("exit", AdSize::MediumRectangle, AdPosition::Center);
    kept.bannerView->LoadAd({});
    kept.exitDialogAd->LoadAd({});
    // Both advertisements are loaded, but the dialog's one has to start hidden: it may appear only
    // while the dialog is open.
    kept.exitDialogAd->Hide();
    Open(kMenu);
    EXPECT_TRUE(kept.bannerView->OnScreen());
    harness_.PressBack();
    EXPECT_FALSE(kept.bannerView->OnScreen());
    EXPECT_TRUE(kept.exitDialogAd->OnScreen());
    ASSERT_TRUE(harness_.Tap("ExitCancel"));
    EXPECT_FALSE(kept.exitDialogAd->OnScreen());

    SecurePlayerPrefs::SetInt(RynData::dataAds, 0);
    // Opening the dialog took the banner off the screen. Showing it here makes the check below
    // start from a visible banner, whatever the cancel did.
    kept.bannerView->Show();
    harness_.Advance(0.6);
    harness_.PressBack();
    EXPECT_TRUE(kept.bannerView->OnScreen()) << "advertising off: the banners are left alone";
    EXPECT_FALSE(kept.exitDialogAd->OnScreen());
}

// Acts as a cover for as long as it exists and removes itself at the first press, so the next
// press goes to what lies under it.
class TestOverlay final : public Component, public BackKeyCover {
public:
    int* closes = nullptr;  // outlives the overlay
    bool Covers() const override { return true; }
    void OnBackKey() override {
        ++*closes;
        GetEngine().Destroy(&GetGameObject());
    }
};

TEST_F(BackKeyTest, AnOverlayTakesThePressBeforeAnyPopupOrTheExitDialog) {
    Open(kMenu);
    int closes = 0;
    // The counter must be set before the first press, because OnBackKey writes through the pointer
    // without checking it.
    harness_.GetEngine().CreateObject("Overlay").AddComponent<TestOverlay>().closes = &closes;
    harness_.PressBack();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(RynData::IsExitDialog);
    harness_.Advance(0.6);
    harness_.PressBack();
    EXPECT_TRUE(RynData::IsExitDialog) << "the overlay has gone; the next press opens the dialog";
}

class PauseTest : public test::PlayFixture {
protected:
    void SetUp() override { CopyLevel(1, 1); }
    Vec2 PauseAt() const { return harness_.Find(PausePanel::kName)->GetRectTransform()->anchoredPosition; }
};

TEST_F(PauseTest, PauseStopsPlayAndTheBackKeyClosesSettingsFirstThenPause) {
    Play(1, 1);
    ASSERT_TRUE(harness_.Tap("PauseButton"));
    EXPECT_EQ(PauseAt(), PopupTable::Of(PopupId::Pause).shown);
    EXPECT_TRUE(RynData::IsPaused);
    EXPECT_FALSE(RynData::TouchEnabled);

    // Only the flag is set and no settings pop-up is opened, so this checks the order in which the
    // back key goes through the flags.
    RynData::IsSettings = true;  // the settings pop-up opened over the pause pop-up
    harness_.PressBack();
    EXPECT_FALSE(RynData::IsSettings);
    EXPECT_TRUE(RynData::IsPaused);
    harness_.Advance(0.6);
    harness_.PressBack();
    EXPECT_FALSE(RynData::IsPaused);
    EXPECT_TRUE(RynData::TouchEnabled);
    EXPECT_EQ(PauseAt(), PopupTable::Of(PopupId::Pause).parked);
}

TEST_F(PauseTest, LeavingThroughThePausePopupLeavesNoPopupOpenForTheNextScreen) {
    Play(1, 1);
    ASSERT_TRUE(harness_.Tap("PauseButton"));
    ASSERT_TRUE(harness_.Tap("PauseLevels"));
    harness_.Advance(0.5);
    ASSERT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::SelectLevel);
    // A pause flag left set would make the first press on the level screen go to a pop-up that is
    // not there, instead of leading back.
    EXPECT_FALSE(RynData::IsPaused);
    harness_.Advance(0.6);
    harness_.PressBack();
    harness_.Advance(0.5);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::SelectWorld) << "the first press goes back";
}

TEST_F(PauseTest, PauseIsRefusedWhileTouchIsOffAndResumeGivesTouchBack) {
    Play(1, 1, 0.2);  // the board is not drawn yet
    // The tap itself succeeds, because the button is there to be hit; it is the pause that is
    // refused while touch is off.
    ASSERT_TRUE(harness_.Tap("PauseButton"));
    EXPECT_FALSE(RynData::IsPaused);
    // Counted after the refused tap, so that tap cannot account for the new sound expected below.
    const auto clicks = harness_.Audio().shots.size();
    harness_.Advance(1.0);
    ASSERT_TRUE(harness_.Tap("PauseButton"));
    EXPECT_TRUE(RynData::IsPaused);
    EXPECT_GT(harness_.Audio().shots.size(), clicks);
    ASSERT_TRUE(harness_.Tap("Resume"));
    EXPECT_FALSE(RynData::IsPaused);
    EXPECT_TRUE(RynData::TouchEnabled);
}

}  // namespace
}  // namespace ryn

namespace ryn::test {
namespace {

class LevelSteppingTest : public PlayFixture {};

TEST_F(LevelSteppingTest, StepsStayWithinTheWorldAndTheCaptureIsNamedByLevel) {
    CopyLevel(1, 1);
    // Both levels have to be in place, because Next moves from 1-1 to 1-2.
    CopyLevel(1, 2);
    Play(1, 1);
    AndroidBackButtonCtrl& back = *harness_.GetEngine().FindObjectOfType<AndroidBackButtonCtrl>();
    back.Prev();
    harness_.RunFrames(2);
    EXPECT_EQ(RynData::Level, 1) << "no level 0";
    // Looked up again at each step: a step can load the play scene anew, which destroys the old
    // component and leaves an earlier reference dangling.
    harness_.GetEngine().FindObjectOfType<AndroidBackButtonCtrl>()->Next();
    harness_.Advance(kStarted);
    EXPECT_EQ(TextOf("Level"), "1-2");
    harness_.GetEngine().FindObjectOfType<AndroidBackButtonCtrl>()->Capture();
    harness_.RunFrames(1);
    EXPECT_TRUE(std::filesystem::exists(harness_.DataFolder() / "1-2.png"));
    // Set directly to the last level, to test the upper limit without playing up to it.
    RynData::Level = 140;
    harness_.GetEngine().FindObjectOfType<AndroidBackButtonCtrl>()->Next();
    EXPECT_EQ(RynData::Level, 140) << "no level past the world's last";
}

}  // namespace
}  // namespace ryn::test

// The back key over whatever covers the screen, through the real scenes: the cover answers the press
// (closes as its own close does, or holds it) and nothing under it reacts: no fade back, no exit
// dialog, no pop-up under it closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "MenuFixture.h"
#include "PlayFixture.h"
#include "engine/CanvasGroup.h"
#include "platform/HouseAdOverlay.h"
#include "routing/FadeOut.h"
#include "scenes/GameServicesOverlays.h"
#include "scenes/ThemePopUp.h"
#include "settings/AudioManager.h"
#include "state/PopupTable.h"

namespace ryn::test {
namespace {

// Puts a cover over the play scene or the main menu, presses the back key and checks that the
// cover alone answered. NothingUnderReacted is the shared check: no fade has begun, no exit dialog
// is open and the scene is the same. The back key drops a press that comes within half a second of
// the last one, so the tests let at least 0.6 s pass before a press that has to count. Without
// that gap a test could pass because of the guard and not because of the cover.
bool NothingUnderReacted(HeadlessHarness& harness, const std::string& scene) {
    return !FadeOut::Fading() && !RynData::IsExitDialog && harness.GetEngine().ActiveSceneName() == scene;
}

class PlayCoverTest : public PlayFixture {
protected:
    void SetUp() override {
        CopyLevel(1, 1);
        StartedBefore();
    }
    // The overlays asked about here are in the scene only while shown, so finding one means that
    // it covers. The network notice stays in the scene when closed, and GroupShown reads its alpha
    // instead.
    bool Covering(const char* name) const { return harness_.Find(name) != nullptr; }
    bool GroupShown(const char* name) const { return harness_.Get<CanvasGroup>(name)->alpha > 0; }
};

TEST_F(PlayCoverTest, EachCoverOfThePlayScreenAnswersTheBackKeyAndThePlayScreenStays) {
    HouseAdOverlay ads(harness_.GetEngine());
    int closes = 0;
    struct Case {
        const char* name;
        std::function<void()> show;
        std::function<bool()> answered;  // after one press
        bool hintPanelUnder = false;     // the cover stands over the open hint panel, which stays open
    };
    const Case cases[] = {
        {"interstitial",
         [&] {
             // The press only calls this close callback; taking the advertisement down is the
             // callback's work. A count of exactly 1 shows that one press closed it once.
             ads.ShowInterstitial([&] {
                 ++closes;
                 ads.HideInterstitial();
             });
         },
         [&] { return closes == 1 && !Covering(HouseAdOverlay::kInterstitial); }},
        {"rewarded video",
         [&] {
             ads.ShowRewardedVideo(5, [&] {
                 ++closes;
                 ads.HideRewardedVideo();
             });
         },
         [&] { return closes == 1 && !Covering(HouseAdOverlay::kRewarded); }},
        {"game services", [&] { GameServicesOverlays(harness_.GetEngine()).ShowAchievements({}); },
         [&] { return !Covering(GameServicesOverlays::kObjectName); }},
        {"no-video notice over the hint panel",
         [&] {
             ASSERT_TRUE(harness_.Tap("HintButton"));
             ASSERT_TRUE(harness_.Tap("HintVideo"));  // no video loaded
             ASSERT_TRUE(GroupShown("NetworkErrorNoti"));
         },
         [&] { return !GroupShown("NetworkErrorNoti"); }, true},
        {"interstitial over the hint panel",
         [&] {
             ASSERT_TRUE(harness_.Tap("HintButton"));
             ads.ShowInterstitial([&] {
                 ++closes;
                 ads.HideInterstitial();
             });
         },
         [&] { return closes == 1; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases capture this counter by reference, so it has to start again from 0 for each.
        closes = 0;
        Play(1, 1);
        harness_.Advance(1);  // past the back key's guard
        c.show();
        // Gives the cover one frame in the scene before the press.
        harness_.RunFrames(1);
        harness_.PressBack();
        harness_.RunFrames(2);
        EXPECT_TRUE(c.answered());
        EXPECT_TRUE(NothingUnderReacted(harness_, SceneNames::Play));
        // Where the hint panel was open under the cover it must still be open; in the other cases
        // it never was.
        EXPECT_EQ(RynData::IsHintMenu, c.hintPanelUnder);
        harness_.Advance(0.6);
        harness_.PressBack();  // the cover has gone: the next press is the screen's again
        harness_.RunFrames(1);
        EXPECT_FALSE(RynData::IsHintMenu);
        // With nothing left open the second press fades back. In the hint panel cases it closes
        // the panel instead, so no fade may start.
        EXPECT_EQ(FadeOut::Fading(), !c.hintPanelUnder);
        // Lets a fade that was started run out before the next case loads the scene again.
        harness_.Advance(1);
    }
}

TEST_F(PlayCoverTest, TheThemeChoiceHoldsTheBackKey) {
    // With this progress stored, starting the level opens the theme choice, which the first check
    // of shown confirms.
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, 4);
    Play(1, 1);
    harness_.Advance(1);
    const auto shown = [this] {
        return harness_.Find(ThemePopUp::kName)->GetRectTransform()->anchoredPosition ==
               PopupTable::Of(PopupId::SelectTheme).shown;
    };
    ASSERT_TRUE(shown());
    harness_.PressBack();
    harness_.RunFrames(2);
    EXPECT_TRUE(shown()) << "only a choice ends it";
    EXPECT_TRUE(NothingUnderReacted(harness_, SceneNames::Play));
}

class MenuCoverTest : public MenuFixture {
protected:
    MenuCoverTest() {
        RunStartupSteps();
        StartedBefore();
    }
    void LoadMain() {
        ASSERT_TRUE(harness_.LoadScene(SceneNames::Main));
        harness_.Advance(1);  // past the back key's guard
    }
    bool PanelShown(const char* name, PopupId id) const {
        return harness_.Find(name)->GetRectTransform()->anchoredPosition == PopupTable::Of(id).shown;
    }
};

TEST_F(MenuCoverTest, TheWaitingCoverHoldsTheBackKeyAndANoticeClosesAsItsOkDoes) {
    // The order matters: the result is held before the sync starts, and the sync starts before the
    // menu loads, so the menu finds an operation that does not end.
    games_.HoldResults(ScriptedGameServices::Call::Open);
    run_.Cloud().GPGSync();  // a cloud operation under way: the menu waits on it
    LoadMain();
    ASSERT_TRUE(Shown("Loading"));
    harness_.PressBack();
    harness_.RunFrames(1);
    EXPECT_TRUE(Shown("Loading")) << "the wait goes on";
    EXPECT_TRUE(NothingUnderReacted(harness_, SceneNames::Main));

    // With LoadMain's second, a little over 16 s have passed since the sync began. The held result
    // has still not come, so the wait can have ended only by running out of time.
    harness_.Advance(15.1);  // the wait ends with its notice
    ASSERT_TRUE(Shown("NoAnswerNotice"));
    EXPECT_FALSE(run_.Cloud().Processing()) << "the operation's answer is overdue by now";
    harness_.PressBack();
    harness_.RunFrames(1);
    EXPECT_FALSE(Shown("NoAnswerNotice"));
    EXPECT_TRUE(NothingUnderReacted(harness_, SceneNames::Main));
    harness_.Advance(0.6);
    harness_.PressBack();
    EXPECT_TRUE(RynData::IsExitDialog) << "nothing covers: the exit dialog";
}

TEST_F(MenuCoverTest, TheDailyBonusTakesItsCoinOnceByTheBackKey) {
    // A stored day one before the clock's makes this the first launch of a new day, and the bonus
    // is due.
    SecurePlayerPrefs::SetInt(RynData::dataLaunchDay, harness_.Clock().Now().dayOfYear - 1);
    const int coins = SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0);
    LoadMain();
    ASSERT_TRUE(PanelShown("DailyBonus", PopupId::DailyBonus));
    harness_.PressBack();
    // Past the half-second guard, so the second press does reach the pop-up. Only the pop-up
    // itself can then keep the coin from being given twice.
    harness_.Advance(0.6);
    harness_.PressBack();  // during the coin's animation
    harness_.RunFrames(1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0), coins + 1);
    EXPECT_TRUE(NothingUnderReacted(harness_, SceneNames::Main));
    harness_.Advance(2);
    EXPECT_FALSE(PanelShown("DailyBonus", PopupId::DailyBonus));
}

// The back key clicks, and the pop-up's own close (which clicks for its OK) adds no second click.
TEST_F(MenuCoverTest, TheBackKeyClosingABonusPopUpClicksOnce) {
    SecurePlayerPrefs::SetInt(RynData::dataLaunchDay, harness_.Clock().Now().dayOfYear - 1);
    LoadMain();
    ASSERT_TRUE(PanelShown("DailyBonus", PopupId::DailyBonus));
    const auto clicks = [this] {
        // The device's list holds shots of other clips too, so only those of the button's clip are
        // counted.
        return std::count_if(
            harness_.Audio().shots.begin(), harness_.Audio().shots.end(),
            [](const SilentAudioDevice::Shot& shot) { return shot.clip == AudioManager::instance->_btnEffect; });
    };
    const auto before = clicks();
    harness_.PressBack();
    EXPECT_EQ(clicks(), before + 1);
}

TEST_F(MenuCoverTest, TheQuitCoverHoldsTheBackKey) {
    LoadMain();
    harness_.PressBack();
    ASSERT_TRUE(harness_.Tap("ExitOk"));
    // Falls between two steps of the exit: the dialog gives way to the cover about 0.4 s after the
    // tap, and the request to leave follows at about 0.5 s.
    harness_.Advance(0.45);  // covered, not yet gone
    ASSERT_EQ(harness_.Device().leaveRequests, 0);
    // 1.05 s after the first press the guard is over, so it is the cover that holds this one.
    harness_.Advance(0.6);
    harness_.PressBack();
    EXPECT_FALSE(RynData::IsExitDialog) << "the dialog does not open over the way out";
}

}  // namespace
}  // namespace ryn::test

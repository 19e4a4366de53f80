// Buying a hint or a solution on the play screen, the hint for a rewarded video, help already held
// shown again for free, and the notice that too few coins bring.
#include "AdsPlayFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "state/TallyStore.h"

namespace ryn::test {
namespace {

// The tables compare this with what is stored under dataHintLevel and dataSolutionLevel. Each key
// holds the code of one level, with 0 for no help held; 2003 and 2015 below stand for help that
// belongs to other levels.
constexpr int kLevelCode = 1001;  // level 1-1 of the test data, solution starting at node 2

// Adds nothing to AdsPlayFixture but gives these tests a suite of their own and PlayCoinsShortTest
// a base. The tests follow one pattern: coins, held help and the provider's script are set first,
// Play or PlayWithVideo then starts the scene, and taps on named buttons drive it. Results are
// read back from the stored values, the panels and the board.
class PlayHintShopTest : public AdsPlayFixture {};

// Each row is one purchase on a freshly started level, from the tap on the bottom row to the tap
// on the buy button. A refused purchase must leave coins, held help and tally as they were, with
// the panel open and touch off.
TEST_F(PlayHintShopTest, PurchaseTable) {
    struct Case {
        const char* name;
        const char* button;  // on the bottom row
        const char* buy;
        int coins;
        int heldHint, heldSolution;  // before
        int coinsAfter, hintAfter, solutionAfter;
        // True for a refused purchase. It also decides the expected notice, touch state and
        // whether the board is checked for a marker.
        bool stillOpen;
    };
    // The rows put the prices on both sides of their limits. A hint takes 1 coin (1 to 0, 5 to 4)
    // and is refused at 0; a solution takes 3 (3 to 0, 4 to 1) and is refused at 2. Buying a
    // solution clears a held hint only when that hint is for the same level: kLevelCode becomes 0,
    // while 2015 stays.
    const Case cases[] = {
        {"hint with 0 coins", "HintButton", "HintBuy", 0, 0, 0, 0, 0, 0, true},
        {"hint with 1 coin", "HintButton", "HintBuy", 1, 0, 0, 0, kLevelCode, 0, false},
        {"hint moves from another level", "HintButton", "HintBuy", 5, 2003, 0, 4, kLevelCode, 0, false},
        {"solution with 2 coins", "SolutionButton", "SolutionBuy", 2, kLevelCode, 0, 2, kLevelCode, 0, true},
        {"solution replaces this level's hint", "SolutionButton", "SolutionBuy", 3, kLevelCode, 0, 0, 0, kLevelCode,
         false},
        {"solution keeps another level's hint", "SolutionButton", "SolutionBuy", 4, 2015, 0, 1, 2015, kLevelCode,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCoins(c.coins);
        // Both keys are written for every row, because the rows share one test and the purchase of
        // the row before would otherwise still be held.
        SecurePlayerPrefs::SetInt(RynData::dataHintLevel, c.heldHint);
        SecurePlayerPrefs::SetInt(RynData::dataSolutionLevel, c.heldSolution);
        // The tally goes on counting from row to row, so the checks below compare differences with
        // this snapshot, not totals.
        const PlayTally before = TallyStore::Stored();
        Play(1, 1);
        const char* panel = std::string(c.button) == "HintButton" ? "HintMenu" : "SolutionMenu";
        ASSERT_TRUE(harness_.Tap(c.button));
        ASSERT_TRUE(PanelShown(panel));
        EXPECT_FALSE(RynData::TouchEnabled);
        ASSERT_TRUE(harness_.Tap(c.buy));
        harness_.RunFrames(2);
        EXPECT_EQ(Coins(), c.coinsAfter);
        EXPECT_EQ(TextOf("NumStarCoin"), std::to_string(c.stillOpen ? c.coins : c.coinsAfter));
        // The fallback of -1 tells a missing key from a stored 0, so a row that expects 0 passes
        // only if 0 was really written.
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataHintLevel, -1), c.hintAfter);
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataSolutionLevel, -1), c.solutionAfter);
        EXPECT_EQ(PanelShown(panel), c.stillOpen);
        // Dropping the four letters of "Menu" gives the prefix the panel's parts share:
        // "SolutionMenu" becomes "Solution", and the notice is "SolutionCoinsShort".
        EXPECT_EQ(harness_.Get<CanvasGroup>(std::string(panel).substr(0, std::string(panel).size() - 4) + "CoinsShort")
                      ->alpha,
                  c.stillOpen ? 1 : 0)
            << "too few coins say so";
        EXPECT_EQ(RynData::TouchEnabled, !c.stillOpen);
        // A fall in coins marks a purchase: 5 to 4 is one, 2 to 2 is not. The tally of the kind
        // bought must then rise by exactly one and the other stay put.
        const bool bought = c.coinsAfter < c.coins;
        const bool hint = std::string(c.button) == "HintButton";
        EXPECT_EQ(TallyStore::Stored().Hints() - before.Hints(), bought && hint ? 1 : 0);
        EXPECT_EQ(TallyStore::Stored().Solutions() - before.Solutions(), bought && !hint ? 1 : 0);
        if (!c.stillOpen) {
            // Hint and solution both mark node 2, where this level's solution starts, so only the
            // marker's name tells which help is shown.
            EXPECT_TRUE(OnNode(c.solutionAfter == kLevelCode ? "Solution" : "Hint", 2));
        }
    }
}

TEST_F(PlayHintShopTest, HintButtonDoesNothingWhileTouchIsOff) {
    Play(1, 1);
    RynData::TouchEnabled = false;
    // Counted after the scene has started, so that only a sound made by the tap itself could
    // change the number.
    const std::size_t sounds = harness_.Audio().shots.size();
    ASSERT_TRUE(harness_.Tap("HintButton"));
    EXPECT_FALSE(PanelShown("HintMenu"));
    EXPECT_FALSE(RynData::IsHintMenu);
    EXPECT_EQ(harness_.Audio().shots.size(), sounds) << "no button sound";
}

TEST_F(PlayHintShopTest, CancelClosesAndGivesTouchBack) {
    Play(1, 1);
    harness_.Tap("HintButton");
    EXPECT_TRUE(RynData::IsHintMenu);
    harness_.Tap("HintCancel");
    EXPECT_FALSE(RynData::IsHintMenu);
    EXPECT_TRUE(RynData::TouchEnabled);
    EXPECT_FALSE(PanelShown("HintMenu"));
}

TEST_F(PlayHintShopTest, BackKeyClosesEitherPanelAsItsCancelDoes) {
    for (const char* button : {"HintButton", "SolutionButton"}) {
        SCOPED_TRACE(button);
        Play(1, 1);
        harness_.Advance(1);  // past the back key's guard
        harness_.Tap(button);
        ASSERT_FALSE(RynData::TouchEnabled);
        harness_.PressBack();
        harness_.RunFrames(1);
        EXPECT_FALSE(RynData::IsHintMenu);
        EXPECT_FALSE(RynData::IsSolutionMenu);
        EXPECT_TRUE(RynData::TouchEnabled);
        EXPECT_FALSE(PanelShown("HintMenu"));
        EXPECT_FALSE(PanelShown("SolutionMenu"));
        // The back key has to stop at the panel; if it also reached the play screen, the active
        // scene could change.
        EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Play);
    }
}

// After the close the panel waits 0.5 s for a late reward: it is parked 0.5 to 0.7 s after it.
TEST_F(PlayHintShopTest, VideoHintRestartsTheLevelWithTheHintEvenWhenTheRewardComesLate) {
    for (VideoScript script : {VideoScript::RewardBeforeClose, VideoScript::RewardAfterClose}) {
        SCOPED_TRACE(script == VideoScript::RewardBeforeClose ? "reward before close" : "reward after close");
        // The first pass leaves kLevelCode stored. Without this the second pass would start with
        // the hint already held, and the check for it at the end would prove nothing.
        SecurePlayerPrefs::SetInt(RynData::dataHintLevel, 0);
        provider_->nextVideos = script;
        PlayWithVideo();
        harness_.Tap("HintButton");
        ASSERT_TRUE(harness_.Tap("HintVideo"));
        EXPECT_EQ(RynData::Reward, REWARD::HINT);
        harness_.Advance(provider_->watchSeconds + 0.05);  // closed now
        EXPECT_TRUE(RynData::TouchEnabled) << "the close gives touch back";
        harness_.Advance(0.4);
        EXPECT_TRUE(PanelShown("HintMenu"));
        // The steps add up to 0.45 s after the close at the check above, still inside the 0.5 s
        // wait, and to 0.75 s here, past the latest moment of 0.7 s. Changing one step means
        // checking both sums.
        harness_.Advance(0.3);
        EXPECT_FALSE(PanelShown("HintMenu"));
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataHintLevel, 0), kLevelCode);
        EXPECT_TRUE(OnNode("Hint", 2));
        EXPECT_EQ(RynData::Reward, REWARD::NONE) << "the level's reset used it up";
        EXPECT_FALSE(RynData::NeedResetforHint);
    }
}

TEST_F(PlayHintShopTest, VideoClosedEarlyLeavesThePanelOpenAndNoHint) {
    provider_->nextVideos = VideoScript::CloseEarly;
    PlayWithVideo();
    harness_.Tap("HintButton");
    harness_.Tap("HintVideo");
    // 1.5 s is well past the 0.5 to 0.7 s in which a rewarded close parks the panel, so a panel
    // still open here means that no reward was taken.
    harness_.Advance(provider_->watchSeconds + 1.5);
    EXPECT_TRUE(PanelShown("HintMenu"));
    EXPECT_TRUE(RynData::TouchEnabled);
    // Without a reward no reset of the level follows, so the pending kind stays HINT instead of
    // going back to NONE.
    EXPECT_EQ(RynData::Reward, REWARD::HINT);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataHintLevel, 0), 0);
    EXPECT_EQ(ads_->RewardedVideo().LoadCount(), 2) << "the close asks for the next video";
}

TEST_F(PlayHintShopTest, NoVideoShowsTheNoticeAndClosingItAsksForOne) {
    // Set before Play, so that requests made as the scene starts go unfilled too and no video is
    // ready when the hint's is asked for.
    provider_->noFill.insert(AdFormat::RewardedVideo);
    Play(1, 1);
    harness_.Advance(1);
    harness_.Tap("HintButton");
    const auto* notice = harness_.Get<CanvasGroup>("NetworkErrorNoti");
    EXPECT_EQ(notice->alpha, 0);
    harness_.Tap("HintVideo");
    EXPECT_EQ(notice->alpha, 1);
    EXPECT_EQ(provider_->videosShown, 0);
    // Taken after the notice is up, so the one extra load counted below can only come from closing
    // it.
    const std::size_t loads = provider_->LoadsOf(AdFormat::RewardedVideo);
    harness_.Tap("NetworkErrorOk");
    EXPECT_EQ(notice->alpha, 0);
    EXPECT_EQ(provider_->LoadsOf(AdFormat::RewardedVideo), loads + 1);
    EXPECT_TRUE(PanelShown("HintMenu")) << "the hint panel stays open behind the notice";
}

// Help held for the level being played is never sold again: its panel says what is held, shows it
// again for free and is no taller than its two buttons need. Help held for another level is for sale.
TEST_F(PlayHintShopTest, HelpHeldForThisLevelIsShownAgainForFree) {
    struct Case {
        const char* name;
        const char* button;
        const char* panel;
        int heldHint, heldSolution;
        // Also the switch between the two kinds of row: with null, only the faces are checked and
        // the loop moves on before it uses this key or shownOnBoard, which is null in the same
        // rows.
        const char* heldKey;  // null: for sale
        const char* shownOnBoard;
    };
    const Case cases[] = {
        {"this level's hint", "HintButton", "HintMenu", kLevelCode, 0, "HintHeld", "Hint"},
        {"this level's solution, on the hint panel", "HintButton", "HintMenu", 0, kLevelCode, "SolutionHeld",
         "Solution"},
        {"this level's solution", "SolutionButton", "SolutionMenu", 0, kLevelCode, "SolutionHeld", "Solution"},
        {"another level's hint", "HintButton", "HintMenu", 2003, 0, nullptr, nullptr},
        {"this level's hint, on the solution panel", "SolutionButton", "SolutionMenu", kLevelCode, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Five coins would pay for either help, so an unchanged 5 at the end shows that nothing
        // was charged, not that a purchase was refused.
        SetCoins(5);
        SecurePlayerPrefs::SetInt(RynData::dataHintLevel, c.heldHint);
        SecurePlayerPrefs::SetInt(RynData::dataSolutionLevel, c.heldSolution);
        Play(1, 1);
        ASSERT_TRUE(harness_.Tap(c.button));
        const std::string face = std::string(c.panel).substr(0, std::string(c.panel).size() - 4);
        // The panel has two faces under one prefix, and exactly one of them is visible at a time.
        EXPECT_EQ(harness_.Get<CanvasGroup>(face + "ForSale")->alpha, c.heldKey ? 0 : 1);
        EXPECT_EQ(harness_.Get<CanvasGroup>(face + "Held")->alpha, c.heldKey ? 1 : 0);
        if (!c.heldKey) continue;
        EXPECT_EQ(harness_.Get<Text>(face + "HeldText")->LocalizationKey(), c.heldKey);
        harness_.RunFrames(1);
        const float showAgainY = harness_.ReferencePointOf(*harness_.Find(face + "ShowAgain")).y;
        const float cancelY = harness_.ReferencePointOf(*harness_.Find(face + "Cancel")).y;
        EXPECT_FLOAT_EQ(showAgainY - cancelY, 160) << "Cancel follows one step below: no empty band";
        ASSERT_TRUE(harness_.Tap((face + "ShowAgain").c_str()));
        harness_.RunFrames(2);
        EXPECT_EQ(Coins(), 5) << "nothing is spent";
        EXPECT_FALSE(PanelShown(c.panel));
        EXPECT_TRUE(RynData::TouchEnabled);
        // Showing help again must not use it up or move it: both keys keep the values the row
        // began with.
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataHintLevel, -1), c.heldHint);
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataSolutionLevel, -1), c.heldSolution);
        EXPECT_TRUE(OnNode(c.shownOnBoard, 2)) << "shown again";
    }
}

// Too few coins: the notice names the ways to more: a video for coins when one is loaded, and the
// daily coin, waiting today or due at midnight. OK and the back key close it; the panel stays open.
class PlayCoinsShortTest : public PlayHintShopTest {
protected:
    // Brings the solution panel to its notice with 2 coins, one short of the price, and checks
    // what both cases share; the daily coin's text is left to the caller. It returns void because
    // the ASSERT_ macros need that.
    void OpenNotice(bool videoLoaded, bool dailyCoinTaken) {
        harness_.Clock().Set(LocalDateTime::FromDate(2026, 3, 10, 21, 45));
        const int today = harness_.Clock().Now().dayOfYear;
        // The daily coin counts as taken when the stored launch day is today. Storing the day
        // before leaves it waiting; on 10 March, day 69 of the year, that is 68, so the
        // subtraction stays within the year.
        SecurePlayerPrefs::SetInt(RynData::dataLaunchDay, dailyCoinTaken ? today : today - 1);
        SetCoins(2);
        if (videoLoaded) {
            PlayWithVideo();
        } else {
            provider_->noFill.insert(AdFormat::RewardedVideo);
            Play(1, 1);
        }
        harness_.Advance(1);  // past the back key's guard
        ASSERT_TRUE(harness_.Tap("SolutionButton"));
        ASSERT_TRUE(harness_.Tap("SolutionBuy"));
        ASSERT_EQ(harness_.Get<CanvasGroup>("SolutionCoinsShort")->alpha, 1);
        EXPECT_EQ(TextOf("SolutionCoinsShortTitle"), "Not enough coins");
        EXPECT_EQ(harness_.Get<CanvasGroup>("SolutionCoinsShortVideoRow")->alpha, videoLoaded ? 1 : 0);
        EXPECT_EQ(harness_.Get<CanvasGroup>("SolutionCoinsShortNoVideoRow")->alpha, videoLoaded ? 0 : 1);
        EXPECT_EQ(Coins(), 2);
    }
    const Text& Daily() { return *harness_.Get<Text>("SolutionCoinsShortDaily"); }
};

TEST_F(PlayCoinsShortTest, AVideoIsOfferedAndTodaysCoinWaitsOnTheMainMenu) {
    OpenNotice(true, false);
    EXPECT_EQ(Daily().LocalizationKey(), "DailyCoinWaiting");
    ASSERT_TRUE(harness_.Tap("SolutionCoinsShortOk"));
    EXPECT_EQ(harness_.Get<CanvasGroup>("SolutionCoinsShort")->alpha, 0);
    EXPECT_TRUE(PanelShown("SolutionMenu"));
}

TEST_F(PlayCoinsShortTest, WithoutAVideoItSaysWhenTheNextDailyCoinComes) {
    OpenNotice(false, true);
    EXPECT_EQ(Daily().LocalizationKey(), "DailyCoinIn");
    // The time left is passed as separate texts for hours and minutes: 24:00 less 21:45 is 2 h 15
    // min. Both depend on the clock set in OpenNotice.
    EXPECT_EQ(Daily().LocalizationArgs(), (std::vector<std::string>{"2", "15"})) << "21:45 to midnight";
    harness_.PressBack();
    EXPECT_EQ(harness_.Get<CanvasGroup>("SolutionCoinsShort")->alpha, 0);
    EXPECT_TRUE(PanelShown("SolutionMenu")) << "the back key closes the notice only";
}

// The notice's video pays its coins into the open panel, where the help can then be bought.
TEST_F(PlayHintShopTest, TheNoticesVideoPaysCoinsAndTheSolutionCanThenBeBought) {
    // The sums trace the whole way: 1 coin is too few for the solution, the video adds 3 to make
    // 4, and the purchase takes 3 and leaves 1.
    SetCoins(1);
    PlayWithVideo();
    harness_.Tap("SolutionButton");
    harness_.Tap("SolutionBuy");
    ASSERT_TRUE(harness_.Tap("SolutionCoinsShortVideo"));
    EXPECT_EQ(harness_.Get<CanvasGroup>("SolutionCoinsShort")->alpha, 0);
    harness_.Advance(provider_->watchSeconds + 1);
    EXPECT_EQ(Coins(), 4);
    EXPECT_EQ(TextOf("NumStarCoin"), "4");
    ASSERT_TRUE(PanelShown("SolutionMenu"));
    // Bought from the panel that stayed open throughout, without tapping SolutionButton again, so
    // the panel has to go by the new number of coins.
    ASSERT_TRUE(harness_.Tap("SolutionBuy"));
    harness_.RunFrames(2);
    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataSolutionLevel, 0), kLevelCode);
}

}  // namespace
}  // namespace ryn::test

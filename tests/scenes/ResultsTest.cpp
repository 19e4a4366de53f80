// The results panel through a real clear: what SetStar records and shows for new clears and
// replays, the coin on every fifth new clear, the unlock at level 50, where Next leads (the next
// level, the world selection, an interstitial from world 1 progress 6), the reports and the cloud
// save when signed in, the coin offer's video, and the card's fit around the offer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "cloud/SavedGames.h"
#include "engine/Animator.h"
#include "engine/CanvasGroup.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "flow/ClearController.h"
#include "flow/ProgressStar.h"
#include "platform/AdService.h"
#include "platform/LocalGameServices.h"
#include "platform/ScriptedAdProvider.h"
#include "platform/ScriptedGameServices.h"
#include "support/StoredBalance.h"
#include "support/TestServices.h"

namespace ryn::test {
namespace {

// Two BLUE nodes at (300, 900) and (780, 900), joined both ways by the matrix 0 1 1 0. One drag
// from node 0 to node 1 therefore clears it, whichever world and level it is written for.
constexpr const char* kTinyLevel =
    "<level><solution>0 1 </solution><graph>2 1 BLUE 300 900 BLUE 780 900 0 1 1 0</graph></level>";

// Each test sets the stored progress, plays a real level through Clear and then reads the panel.
// UseAds and SignIn are optional and have to come before Clear, because ads are requested when the
// level starts and the scores are reported when it is cleared.
class ResultsTest : public PlayFixture {
protected:
    using Call = ScriptedGameServices::Call;

    // A player past the theme choice, with the first start's coins.
    ResultsTest() {
        // Marking the game as started before keeps the first-launch values from replacing the
        // theme choice and the 15 coins stored next.
        StartedBefore();
        SecurePlayerPrefs::SetInt(RynData::SelectTheme, 1);
        SetStoredBalance(15);
    }
    // The test keeps its own share of the provider, so it can refuse fills and read the counters
    // while the AdService uses the same object.
    void UseAds() {
        provider_ = std::make_shared<ScriptedAdProvider>(harness_.GetEngine());
        ads_ = std::make_unique<AdService>(provider_);
        run_.Add({.ads = ads_.get()});
    }
    // The scripted services wrap the local ones and record the calls that CallsOf counts. The
    // frame at the end gives the sign-in a chance to take effect before the test goes on.
    void SignIn() {
        Engine& engine = harness_.GetEngine();
        local_ = std::make_unique<LocalGameServices>(LocalGameServicesOptions{}, engine.GetMainThread(),
                                                     engine.GetLog(), harness_.Clock());
        services_ = std::make_unique<ScriptedGameServices>(*local_, engine.GetMainThread());
        run_.Add({.games = services_.get()});
        services_->SignIn({});
        harness_.RunFrames(1);
    }
    // Reads the recorded list through services_, so it may only be used after SignIn. Counts run
    // from the start of the test, not from the last clear.
    int CallsOf(Call call) const {
        return static_cast<int>(std::count(services_->Calls().begin(), services_->Calls().end(), call));
    }

    // Clears world-level with a two-node level; the results panel is up afterwards.
    void Clear(int world, int level) {
        // The level has to be written before Play loads it. Whether the clear is new or a replay
        // depends on the stored progress alone: with progress 10, level 10 is new and level 3 is a
        // replay.
        WriteLevel(world, level, kTinyLevel);
        Play(world, level);
        PressNode(0);
        DragToNode(1);
        Release();
        harness_.Advance(0.35);
    }
    // Looked up on each call, because every Clear and every scene change builds new objects. A
    // reference kept across a load would point at a destroyed star.
    ProgressStar& Star() { return *harness_.Get<ProgressStar>("StarImage"); }
    const Text& Note() { return *harness_.Get<Text>("StarNote"); }
    // Progress is the next level to clear, not the number cleared, so a world without a stored
    // value reads as 1.
    int Progress(int world) { return SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld(world), 1); }
    std::string Scene() { return harness_.GetEngine().ActiveSceneName(); }
    // Half a second leaves room for the 0.2 s fade and the load behind it. The assertion inside
    // ends only this helper, not the calling test.
    void TapNext() {
        ASSERT_TRUE(harness_.Tap("Next"));
        harness_.Advance(0.5);
    }

    std::shared_ptr<ScriptedAdProvider> provider_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<LocalGameServices> local_;
    std::unique_ptr<ScriptedGameServices> services_;
    // Declared last so that it is destroyed first: it holds plain pointers to ads_ and services_,
    // which must still exist while it goes. For the same reason services_ follows local_, which it
    // refers to.
    TestServices run_{harness_.GetEngine()};
};

// Nothing is stored for world 1, so level 1 is the next one and counts as new: progress goes from
// 1 to 2 and the points towards the coin from 0 to 1.
TEST_F(ResultsTest, AFirstClearFillsOnePointOfTheStarAndNextPlaysOn) {
    Clear(1, 1);
    EXPECT_EQ(harness_.Get<Animator>("ClearMenu")->CurrentClip(), "SettleIn") << "the panel settles in";
    EXPECT_EQ(Progress(1), 2);
    EXPECT_FALSE(Star().Hidden());
    // Step is the zero-based index of the point just filled, so the first point is 0 and the one
    // that completes the star is 4.
    EXPECT_EQ(Star().Step(), 0);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataGetCoin, 0), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0), 15) << "no coin yet";
    EXPECT_EQ(TextOf("ResultNumStarCoin"), "15");
    EXPECT_EQ(Note().LocalizationKey(), "StarNoteMore");
    EXPECT_EQ(Note().LocalizationArgs(), std::vector<std::string>{"4"}) << "four more new clears to the coin";
    EXPECT_TRUE(Star().Popping());
    harness_.Advance(1.0);
    EXPECT_FALSE(Star().Popping());
    EXPECT_EQ(harness_.Find("StarPoint0")->GetTransform().LocalScale().x, 1) << "the new point settles on its size";
    EXPECT_TRUE(harness_.Get<ParticleSystem>("StarParticle1")->IsPlaying());
    EXPECT_TRUE(harness_.Get<ParticleSystem>("StarParticle2")->IsPlaying());
    // Level 2 is written before the tap because Next loads it straight away.
    WriteLevel(1, 2, kTinyLevel);
    TapNext();
    EXPECT_EQ(Scene(), SceneNames::Play);
    EXPECT_EQ(RynData::Level, 2);
}

// Four points are already stored, so this clear makes five: the count wraps to 0 and the balance
// goes from 15 to 16.
TEST_F(ResultsTest, TheFifthNewClearCompletesTheStarAndPaysACoin) {
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(1), 5);
    SecurePlayerPrefs::SetInt(RynData::dataGetCoin, 4);
    Clear(1, 5);
    EXPECT_EQ(Star().Step(), 4);
    // The default of -1 tells a stored 0 from a missing key, which a default of 0 would hide.
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataGetCoin, -1), 0);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0), 16);
    EXPECT_EQ(harness_.Get<Animator>("StarImage")->CurrentClip(), "GetCoin");
    EXPECT_EQ(Note().LocalizationKey(), "StarNoteCoin");
    harness_.Advance(1.0);
    EXPECT_EQ(TextOf("ResultNumStarCoin"), "16") << "the coin animation ends on the new balance";
}

// Level 3 lies below progress 10, so progress, points and balance must all keep their values. Only
// the particles play as they do for a new clear.
TEST_F(ResultsTest, AReplayShowsNoStarAndChangesNothing) {
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(1), 10);
    SecurePlayerPrefs::SetInt(RynData::dataGetCoin, 2);
    Clear(1, 3);
    EXPECT_TRUE(Star().Hidden());
    EXPECT_FALSE(harness_.Get<Animator>("StarImage")->enabled);
    EXPECT_EQ(Note().LocalizationKey(), "StarNoteReplay");
    EXPECT_EQ(Progress(1), 10);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataGetCoin, 0), 2);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataNumCoin, 0), 15);
    EXPECT_TRUE(harness_.Get<ParticleSystem>("StarParticle1")->IsPlaying());
}

// Progress 50 means 49 clears in world 2. Clearing level 50 makes it 50 clears and progress 51,
// which is what opens world 3.
TEST_F(ResultsTest, Level50OfWorld2UnlocksWorld3AndNextShowsItsAnimation) {
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(1), 141);
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(2), 50);
    SecurePlayerPrefs::SetInt(RynData::dataCurrentWorld, 2);
    Clear(2, 50);
    EXPECT_TRUE(RynData::UnlockWorld);
    EXPECT_EQ(Progress(2), 51);
    TapNext();
    ASSERT_EQ(Scene(), SceneNames::SelectWorld) << "even though world 2 has a level 51";
    // 0.5 s have passed in TapNext, part of them in the fade. Another 3.6 s outlast the lock's
    // fade and the scroll back, after which the selection clears the flag.
    harness_.Advance(3.6);
    EXPECT_FALSE(RynData::UnlockWorld) << "the animation has run";
}

// The same level number that raises the unlock flag in world 2 leaves it down in world 6, so Next
// goes on to level 51 instead of the selection.
TEST_F(ResultsTest, Level50OfWorld6PlaysOnAndAWorldsLastLevelLeadsToTheSelection) {
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(6), 50);
    SecurePlayerPrefs::SetInt(RynData::dataCurrentWorld, 6);
    Clear(6, 50);
    EXPECT_FALSE(RynData::UnlockWorld);
    WriteLevel(6, 51, kTinyLevel);
    TapNext();
    EXPECT_EQ(Scene(), SceneNames::Play);

    // Level 140 is the last of world 1, so there is no level 141 to play. Next moves the stored
    // current world from 1 to 2 before the selection opens.
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(1), 140);
    SecurePlayerPrefs::SetInt(RynData::dataCurrentWorld, 1);
    Clear(1, 140);
    TapNext();
    EXPECT_EQ(Scene(), SceneNames::SelectWorld);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataCurrentWorld, 0), 2) << "the selection opens on world 2";
}

TEST_F(ResultsTest, InterstitialsStartFromWorldOneProgressSix) {
    UseAds();
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(1), 4);
    Clear(1, 4);  // progress becomes 5
    WriteLevel(1, 5, kTinyLevel);
    const auto& interstitial = ads_->KeptAds().Interstitial;
    ASSERT_NE(interstitial, nullptr) << "requested when the level started";
    // Checking that an ad is ready makes the zero below meaningful: it is held back by the
    // progress of 5, not by a missing ad.
    ASSERT_TRUE(interstitial->IsLoaded());
    TapNext();
    EXPECT_EQ(provider_->interstitialsShown, 0);

    // Next has already loaded level 5, so the strokes are made by hand here. Clear would load the
    // level again and skip the path through Next. The wait lets the level start before it is
    // touched.
    harness_.Advance(kStarted);
    PressNode(0);
    DragToNode(1);
    Release();
    harness_.Advance(0.35);  // progress becomes 6
    WriteLevel(1, 6, kTinyLevel);
    TapNext();
    EXPECT_EQ(provider_->interstitialsShown, 1);
}

// Clearing level 100 moves progress to 101, where both the score and the achievement are reported.
// Level 101 moves it to 102 and reports only the score, and the replay of level 50 reports
// neither.
TEST_F(ResultsTest, SignedInANewClearReportsTheScoreAndSavesAndTheAchievementComesAtExactly101) {
    SignIn();
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(3), 100);
    Clear(3, 100);
    EXPECT_EQ(CallsOf(Call::ReportScore), 1);
    EXPECT_EQ(CallsOf(Call::ReportProgress), 1) << "progress 101";
    // At least one rather than exactly one, so the test does not depend on how often a save opens
    // the cloud file.
    EXPECT_GE(CallsOf(Call::Open), 1) << "the cloud save";

    Clear(3, 101);
    EXPECT_EQ(CallsOf(Call::ReportScore), 2);
    EXPECT_EQ(CallsOf(Call::ReportProgress), 1) << "not again at 102";

    Clear(3, 50);  // a replay
    EXPECT_EQ(CallsOf(Call::ReportScore), 2);
}

TEST_F(ResultsTest, TheCoinOfferWithoutAVideoShowsTheNoticeWhichAsksForOne) {
    UseAds();
    // Set before the level starts, so that requests made during play go unfilled as well and no
    // video is waiting when the offer is taken.
    provider_->noFill.insert(AdFormat::RewardedVideo);
    Clear(1, 1);
    ClearController& results = *harness_.GetEngine().FindObjectOfType<ClearController>();
    results.StarRewardCallBack();
    EXPECT_EQ(harness_.Get<CanvasGroup>("ResultNetworkError")->alpha, 1);
    // Counted after the notice is up, so that the one extra load can only come from tapping OK.
    const auto loads = provider_->LoadsOf(AdFormat::RewardedVideo);
    ASSERT_TRUE(harness_.Tap("ResultNetworkErrorOk"));
    EXPECT_EQ(harness_.Get<CanvasGroup>("ResultNetworkError")->alpha, 0);
    EXPECT_EQ(provider_->LoadsOf(AdFormat::RewardedVideo), loads + 1);
}

TEST_F(ResultsTest, AWatchedCoinVideoRefreshesTheLabelHalfASecondAfterItCloses) {
    UseAds();
    // Loaded before the clear, so a video is ready when the offer is taken and it plays instead of
    // the notice.
    ads_->RewardedVideo().LoadAd({}, RynData::AdRewardID);
    Clear(1, 1);
    ClearController& results = *harness_.GetEngine().FindObjectOfType<ClearController>();
    results.StarRewardCallBack();
    EXPECT_EQ(RynData::Reward, REWARD::STARCOIN);
    EXPECT_EQ(harness_.Get<CanvasGroup>("ResultStarReward")->alpha, 0);
    EXPECT_EQ(provider_->videosShown, 1);
    // What the rewarded-video handlers do when the video pays and closes.
    SetStoredBalance(18);
    // Both flags are raised by hand in place of the video's handlers. The panel takes them down
    // again once it has refreshed the label.
    RynData::NeedResfreshCoin = true;
    RynData::IsAdClosed = true;
    // 0.3 s is short of the half second, so the label still shows 15. The next 0.5 s bring the
    // total to 0.8 s, past the delay, and it shows 18.
    harness_.Advance(0.3);
    EXPECT_EQ(TextOf("ResultNumStarCoin"), "15");
    harness_.Advance(0.5);
    EXPECT_EQ(TextOf("ResultNumStarCoin"), "18");
    EXPECT_EQ(TextOf("NumStarCoin"), "18") << "the top bar, seen past the panel, counts the same";
    EXPECT_FALSE(RynData::NeedResfreshCoin);
    EXPECT_FALSE(RynData::IsAdClosed);
}

TEST_F(ResultsTest, TheCardHoldsItsButtonsWithAMarginAndEndsBelowTheLastShownOne) {
    Clear(1, 1);
    struct Edges {
        float left, right, bottom, top;
    };
    // Takes anchoredPosition as the rectangle's centre, so edges compare correctly only between
    // centre-pivoted rectangles placed from the same anchor. A centre y of 100 with a height of 40
    // gives a bottom of 80 and a top of 120.
    const auto edges = [this](const char* name) {
        const RectTransform& rect = *harness_.Find(name)->GetRectTransform();
        const Vec2 at = rect.anchoredPosition;
        const Vec2 size = rect.Size();
        return Edges{at.x - size.x / 2, at.x + size.x / 2, at.y - size.y / 2, at.y + size.y / 2};
    };
    for (const bool offer : {false, true}) {
        SCOPED_TRACE(offer ? "with the coin offer" : "without the coin offer");
        // The offer is switched through its alpha alone, and the frame after it lets the card fit
        // itself again before it is measured.
        harness_.Get<CanvasGroup>("ResultStarReward")->alpha = offer ? 1.0f : 0.0f;
        harness_.RunFrames(1);
        const Edges card = edges("ClearCard");
        const char* last = offer ? "ResultStarReward" : "Share";
        for (const char* button : {"Next", "Share", last}) {
            SCOPED_TRACE(button);
            const Edges b = edges(button);
            EXPECT_GE(b.left - card.left, 60);
            EXPECT_GE(card.right - b.right, 60);
            EXPECT_GE(b.bottom - card.bottom, 60);
        }
        // Together with the 60 required above, this keeps the space under the last button between
        // 60 and 100 in both states. A card that stayed tall after the offer went would fail here.
        EXPECT_LE(edges(last).bottom - card.bottom, 100) << "no empty band below the last button";
    }
}

// A replay hides the star: the heading comes down into its place with the card's top, so the card
// holds no empty band, and a new clear keeps the star between them.
TEST_F(ResultsTest, TheCardLeavesNoBandWhereAReplayHidesTheStar) {
    // Measured in reference coordinates with y pointing up, so the heading and the note need not
    // share a parent. A heading centred at 800 and 100 tall ends at 750; a note centred at 500 and
    // 60 tall begins at 530; the gap is 220.
    const auto gapAboveNote = [this] {
        const float levelBottom = harness_.ReferencePointOf(*harness_.Find("ClearedLevel")).y -
                                  harness_.Find("ClearedLevel")->GetRectTransform()->Size().y / 2;
        const float noteTop = harness_.ReferencePointOf(*harness_.Find("StarNote")).y +
                              harness_.Find("StarNote")->GetRectTransform()->Size().y / 2;
        return levelBottom - noteTop;
    };
    const auto cardAboveTitle = [this] {
        const float cardTop = harness_.ReferencePointOf(*harness_.Find("ClearCard")).y +
                              harness_.Find("ClearCard")->GetRectTransform()->Size().y / 2;
        return cardTop - harness_.ReferencePointOf(*harness_.Find("ClearTitle")).y;
    };
    Clear(1, 1);
    harness_.Advance(0.5);
    EXPECT_GT(gapAboveNote(), 2 * 132) << "a new clear shows the star in between";
    // Kept from the new clear to compare with the replay. An equal margin shows that card and
    // title moved by the same distance, not that the title alone came down.
    const float newClearMargin = cardAboveTitle();

    // Progress 10 turns level 3 into a replay, which hides the star and must shrink the gap from
    // more than 264 to 60 at most.
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(1), 10);
    Clear(1, 3);
    harness_.Advance(0.5);
    ASSERT_TRUE(Star().Hidden());
    EXPECT_LE(gapAboveNote(), 60);
    EXPECT_FLOAT_EQ(cardAboveTitle(), newClearMargin) << "the card's top comes down with the heading";
}

}  // namespace
}  // namespace ryn::test

// The main menu through its real builder: its theme roles, the block-mode highlight rule, the loading
// overlay with the end of a cloud operation and its timeout, the menu listening only while it lives,
// leaderboard and achievements with and without a signed-in
// player, sync, waits on a platform that never answers or answers late, quitting while the cloud save
// never ends, the maker's page with its app-then-browser fallback, where Play leads, and the exit
// dialog's buttons standing clear of its advertisement.
#include <gtest/gtest.h>

#include <limits>

#include "MenuFixture.h"
#include "engine/Animation.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "flow/MainController.h"
#include "scenes/ExitDialogPanel.h"
#include "state/GPGSIds.h"
#include "state/GameLinks.h"
#include "state/ThemePalette.h"

namespace ryn {
namespace {

using Call = ScriptedGameServices::Call;

// Loads "Main" with chosen stored progress and service doubles, taps its buttons by name and
// checks what came of it: objects shown, calls counted, addresses opened, the active scene. Most
// of the care goes into waiting. A test holds back or fails one platform answer, lets the clock
// run to just before and just after a limit, and then releases the answer to see who still
// listens. Menu objects belong to one load, so they are looked up again after each. What a menu
// shows from its start must be stored or under way before it is loaded.
class MainSceneTest : public test::MenuFixture {
protected:
    // The tests enter "Main" without passing through "Init", so what a start would have done is
    // done here.
    MainSceneTest() {
        RunStartupSteps();
        StartedBefore();
    }
    void LoadMain() {
        ASSERT_TRUE(harness_.LoadScene(SceneNames::Main));
        harness_.RunFrames(1);
    }
    // Every load builds a new menu, so a reference from before a load must not be kept.
    MainController& Menu() { return *harness_.Get<MainController>(MainController::kObjectName); }
    void SignInFrom(const char* button);
    // Stores the values for worlds 1, 2 and so on in order. Worlds without a value keep theirs. A
    // value is one more than the number of levels cleared, so 1 means none.
    void Progress(std::initializer_list<int> worlds) {
        int w = 1;
        for (const int progress : worlds) SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(w++), progress);
    }
};

TEST_F(MainSceneTest, TheMenuStandsOnThePlainBackgroundWithLightCards) {
    for (const THEME theme : {THEME::WHITE, THEME::BLACK}) {
        SCOPED_TRACE(static_cast<int>(theme));
        // Set before the load, since the scene's builder takes its colours from the theme.
        RynData::Theme = theme;
        LoadMain();
        const ThemePalette& palette = ThemePalette::For(theme);
        EXPECT_EQ(harness_.GetEngine().GetCamera().backgroundColor, palette.plainBackground);
        EXPECT_EQ(harness_.Get<Text>("Title")->color, palette.plainText);
        for (const char* card : {"SettingsMenuCard", "LanguageMenuCard", "ExitDialogCard"}) {
            EXPECT_EQ(harness_.Get<Image>(card)->color, palette.lightCard) << card;
        }
        EXPECT_EQ(BackKeyObjects(), 1);
    }
}

TEST_F(MainSceneTest, TheBlockModeGlowsUntilABlockLevelIsCleared) {
    struct Case {
        int world2, zelCleared;
        bool glows;
    };
    // The glow needs world 2 begun (above 1) and no block level cleared (still 1). The first row
    // fails the first condition, the last row the second.
    for (const Case& c : {Case{1, 1, false}, Case{2, 1, true}, Case{40, 1, true}, Case{2, 3, false}}) {
        SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld2, c.world2);
        SecurePlayerPrefs::SetInt(RynData::Zel_ClearedLevel, c.zelCleared);
        LoadMain();
        EXPECT_EQ(harness_.Get<Animation>("ZelHighlight")->IsPlaying(), c.glows)
            << "world 2 progress " << c.world2 << ", block progress " << c.zelCleared;
    }
    // World 2 still stands at 2 from the last row, so this alone makes the button glow again
    // before the tap.
    SecurePlayerPrefs::SetInt(RynData::Zel_ClearedLevel, 1);
    LoadMain();
    ASSERT_TRUE(harness_.Tap("Zel"));
    EXPECT_FALSE(harness_.Get<Animation>("ZelHighlight")->IsPlaying()) << "the tap ends the invitation";
}

// A foreign or damaged progress far past a world's last level must not overflow the menu's total.
TEST_F(MainSceneTest, ProgressPastTheLastLevelCountsAsTheWholeWorld) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Progress({kMost, kMost, kMost, kMost, kMost, kMost});
    LoadMain();
    // Each world counts for no more than its own levels, and 680 is their sum over the six worlds.
    // Adding the raw values would overflow an int at the second world.
    EXPECT_EQ(Menu().TotalClearedLevel(), 680);
}

TEST_F(MainSceneTest, TheNotSavingNoticeStaysHiddenWhileThisGameHoldsItsDataFolder) {
    LoadMain();
    EXPECT_FALSE(harness_.Store().HeldElsewhere());
    EXPECT_FALSE(Shown("NotSaving"));
}

TEST_F(MainSceneTest, TheButtonSoundPlaysBeforeEveryActionButSavedGamesAndRate) {
    struct Case {
        const char* button;
        bool clicks;
    };
    const Case cases[] = {{"Play", true},     {"Zel", true},           {"Ranking", true}, {"Achievement", true},
                          {"Facebook", true}, {"Sync", true},          {"SyncUI", false}, {"Rate", false},
                          {"Capture", true},  {"SettingsButton", true}};
    for (const Case& c : cases) {
        // Loaded again for every button, since some of them leave the menu or open something over
        // it.
        LoadMain();
        const std::size_t sounds = harness_.Audio().shots.size();
        ASSERT_TRUE(harness_.Tap(c.button)) << c.button;
        // The recorder keeps all sounds, so only those added since the tap count. Exactly one is
        // wanted, which also catches a button that clicks twice.
        EXPECT_EQ(harness_.Audio().shots.size() - sounds, c.clicks ? 1u : 0u) << c.button;
        harness_.Advance(1);  // a sign-in's cloud sync ends, so the next menu starts without the overlay
    }
}

TEST_F(MainSceneTest, TheOverlayCoversTheCloudOperationsUnderWayUntilTheyEndOrFifteenSeconds) {
    SignedIn();
    games_.HoldResults(Call::Commit);
    run_.Cloud().GPGSync();  // no record yet in the cloud: it writes
    run_.Cloud().GPGSave();
    // Both operations get as far as their held write before the menu exists. The overlay must
    // therefore come from what the cloud save reports as under way, not from a tap.
    harness_.RunFrames(6);
    LoadMain();
    EXPECT_TRUE(Shown("Loading"));
    // Fails only the next open, the one of the operation started on the following line.
    games_.FailNext(Call::Open);
    run_.Cloud().OpenSavedGame("other");  // the picker's operation ends at once
    harness_.RunFrames(3);
    EXPECT_TRUE(Shown("Loading")) << "another operation's end";
    games_.ReleaseHeld(Call::Commit);
    harness_.RunFrames(20);  // the later write loses to the earlier and is tried again
    EXPECT_FALSE(Shown("Loading"));
    // Goes past the 15 s that a wait may last. A timeout left running after the operations ended
    // would now bring up the notice.
    harness_.Advance(15.1);
    EXPECT_FALSE(Shown("NoAnswerNotice")) << "the operations ended in time";

    // The second half: an open that never answers. With the load's own frame, 14.9 s stay within
    // the limit, and 0.2 s more go past it.
    games_.HoldResults(Call::Open);
    run_.Cloud().GPGSync();
    LoadMain();
    harness_.Advance(14.9);
    EXPECT_TRUE(Shown("Loading"));
    harness_.Advance(0.2);
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_TRUE(Shown("NoAnswerNotice"));
}

TEST_F(MainSceneTest, SyncWaitsOnItsOwnOperationAndNotOnAnotherThatEndsMeanwhile) {
    SignedIn();
    games_.HoldResults(Call::Commit);
    LoadMain();
    ASSERT_TRUE(harness_.Tap("Sync"));  // no record yet in the cloud: it writes
    harness_.RunFrames(6);
    ASSERT_TRUE(Shown("Loading"));
    // The sync has already opened its record and hangs at the write, so this failure hits the save
    // that follows and not the sync.
    games_.FailNext(Call::Open);
    run_.Cloud().GPGSave();  // a save after a change, whose open fails
    harness_.RunFrames(3);
    EXPECT_TRUE(Shown("Loading")) << "the save's end leaves the sync's wait alone";
    // Only now can the sync itself end, and its end takes the overlay away.
    games_.ReleaseHeld(Call::Commit);
    harness_.RunFrames(6);
    EXPECT_FALSE(Shown("Loading"));
}

TEST_F(MainSceneTest, TheMenuListensToTheCloudSaveOnlyWhileItLives) {
    // The signal belongs to the cloud save, which outlives the menus, so one reference serves for
    // all the loads.
    const auto& ended = run_.Cloud().OperationEnded();
    LoadMain();
    EXPECT_EQ(ended.ListenerCount(), 1u);
    LoadMain();
    // Two listeners here would mean that the old menu was still registered and would be called
    // after its destruction.
    EXPECT_EQ(ended.ListenerCount(), 1u) << "the menu that went stopped listening";
    ASSERT_TRUE(Load(SceneNames::SelectWorld));
    harness_.RunFrames(1);
    EXPECT_EQ(ended.ListenerCount(), 0u);
    run_.Cloud().GPGSync();  // its end reaches no menu that has gone
    harness_.RunFrames(3);
}

TEST_F(MainSceneTest, NoButtonOfTheMenuTakesATouchThroughTheOverlayOrItsNotice) {
    games_.HoldResults(Call::Open);
    // Three buttons with three different effects: an address opened, a change of scene and a
    // sign-in. The three checks below look for one each.
    for (const char* button : {"MoreGamesButton", "Play", "Ranking"}) {
        run_.Cloud().GPGSync();  // under way until its answer is overdue
        LoadMain();
        ASSERT_TRUE(harness_.Tap(button)) << button;
        harness_.Advance(15.5);  // the overlay, then its notice
        // Tap answers true when the button is there, even if something over it takes the touch.
        // Only the missing effects below show that the menu was covered.
        ASSERT_TRUE(harness_.Tap(button)) << button;
        harness_.Advance(0.5);
        EXPECT_TRUE(harness_.Device().openedUrls.empty()) << button;
        EXPECT_EQ(Active(), SceneNames::Main) << button;
        EXPECT_EQ(CallsOf(Call::SignIn), 0) << button;
        ASSERT_TRUE(harness_.Tap("NoAnswerNoticeOK"));
    }
}

TEST_F(MainSceneTest, TheEndOfAnotherCloudOperationLeavesASignInWaitAlone) {
    // The menu waits for its sign-in while a cloud operation it did not start ends. Hiding the
    // overlay on any such end would open the menu too early.
    games_.HoldResults(Call::SignIn);
    LoadMain();
    ASSERT_TRUE(harness_.Tap("Ranking"));
    run_.Cloud().GPGSync();  // not signed in: it ends at its open
    harness_.RunFrames(3);
    EXPECT_TRUE(Shown("Loading")) << "the sign-in has not answered";
    games_.ReleaseHeld(Call::SignIn);
    harness_.RunFrames(6);
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_TRUE(harness_.Logged("no screen to show the leaderboard on"));
}

TEST_F(MainSceneTest, RankingWhenSignedInShowsTheLeaderboardAndReportsNothing) {
    SignedIn();
    LoadMain();
    ASSERT_TRUE(harness_.Tap("Ranking"));
    harness_.RunFrames(3);
    // The progress is reported only after a sign-in made from this menu. A player already signed
    // in goes straight to the leaderboard.
    EXPECT_EQ(CallsOf(Call::ReportScore), 0);
    EXPECT_EQ(CallsOf(Call::SignIn), 0);
    EXPECT_TRUE(harness_.Logged("no screen to show the leaderboard on")) << "the platform was asked to show it";
}

// Tapping `button` without a signed-in player: the sign-in behind the overlay, then the reports and
// a sync.
void MainSceneTest::SignInFrom(const char* button) {
    // Gives 100, 99, 120 and three times 0 levels cleared. World 1 just reaches the 100 its
    // achievement needs, and world 2 misses it by one.
    Progress({101, 100, 121, 1, 1, 1});
    // Stored as declined, so that the 0 read below can only come from the successful sign-in.
    SecurePlayerPrefs::SetInt(RynData::GPGDenied, 1);
    LoadMain();
    ASSERT_TRUE(harness_.Tap(button));
    EXPECT_TRUE(Shown("Loading")) << "until the sign-in answers";
    harness_.RunFrames(4);
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::GPGDenied, 1), 0);
    EXPECT_EQ(Menu().TotalClearedLevel(), 100 + 99 + 120);
    EXPECT_EQ(CallsOf(Call::ReportScore), 1);
    EXPECT_EQ(CallsOf(Call::ReportProgress), 2) << "worlds 1 and 3; progress 100 is not enough";
    EXPECT_GE(CallsOf(Call::Open), 1) << "a cloud sync";
}

TEST_F(MainSceneTest, SigningInFromRankingReportsTheProgressThenShowsTheLeaderboard) {
    SignInFrom("Ranking");
    harness_.RunFrames(3);
    EXPECT_TRUE(harness_.Logged("no screen to show the leaderboard on"));
}

TEST_F(MainSceneTest, SigningInFromAchievementReportsTheProgressThenShowsTheAchievements) {
    SignInFrom("Achievement");
    harness_.RunFrames(3);
    EXPECT_TRUE(harness_.Logged("no screen to show the achievements on"));
}

TEST_F(MainSceneTest, WithoutGameServicesOnTheDeviceTheNoticeShowsUntilOk) {
    // Without support no sign-in is tried, and the player gets a notice in place of the overlay.
    games_.SetSupported(false);
    LoadMain();
    harness_.Tap("Ranking");
    EXPECT_TRUE(Shown("GameCenterSignInReq"));
    EXPECT_EQ(CallsOf(Call::SignIn), 0);
    harness_.Tap("GameCenterSignInReqOK");
    EXPECT_FALSE(Shown("GameCenterSignInReq"));
}

TEST_F(MainSceneTest, TheBackKeyOpensTheExitDialog) {
    LoadMain();
    harness_.Advance(0.6);  // past the back key's guard
    harness_.PressBack();
    harness_.RunFrames(2);
    EXPECT_TRUE(RynData::IsExitDialog);
}

// The house ad's medium rectangle (250 points at three pixels a point) stands at the screen's centre,
// over the dialog; a button just under it invites a tap on the ad meant for Quit. Without advertising
// the title and the menus move together, and the card is only as tall as they need.
TEST_F(MainSceneTest, TheExitDialogsButtonsStandClearOfItsAdvertisementAndInsideTheCard) {
    // The screen is 1920 reference units high, so its centre is at 960, and half the ad's height
    // is 250 * 3 / 2 = 375. The ad reaches from 585 to 1335.
    constexpr float kAdLowerEdge = 960 - 375;
    constexpr float kAdUpperEdge = 960 + 375;
    constexpr float kClear = 32;  // 16 px at 540 x 960
    struct Box {
        float bottom, top;
    };
    // Turns an object's centre and height into its lower and upper edge in reference units. An
    // object that is missing is reported and gives an empty box, so the remaining checks still
    // run.
    const auto box = [this](const std::string& name) {
        const GameObject* object = harness_.Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (object == nullptr) return Box{};
        const float half = object->GetRectTransform()->Size().y / 2;
        const float y = harness_.ReferencePointOf(*object).y;
        return Box{y - half, y + half};
    };
    for (const bool ads : {true, false}) {
        SCOPED_TRACE(ads ? "with the advertisement" : "without advertising");
        SecurePlayerPrefs::SetInt(RynData::dataAds, ads ? 1 : 0);
        LoadMain();
        harness_.Advance(0.6);
        harness_.PressBack();
        // Gives the dialog time to come to rest before its edges are measured.
        harness_.Advance(1);
        ASSERT_TRUE(RynData::IsExitDialog);
        const Box card = box(std::string(ExitDialogPanel::kName) + "Card");
        const Box title = box("ExitTitle");
        const Box quit = box("ExitOk");
        if (ads) {
            // With a lower ad edge of 585 the top of Quit may be at 553 at most.
            EXPECT_GE(kAdLowerEdge - quit.top, kClear) << "Quit under the advertisement";
            EXPECT_GE(title.bottom - kAdUpperEdge, 0) << "the title over the advertisement";
        }
        // With the ad between them the title and Quit are far apart anyway. This check matters for
        // the layout without it, where the two move together.
        EXPECT_GE(title.bottom - quit.top, kClear);
        EXPECT_GE(card.top - title.top, kClear);
        EXPECT_GE(box("ExitMore").bottom - card.bottom, kClear) << "More games inside the card";
        // The second press closes the dialog again, so the next round starts with it closed.
        harness_.PressBack();
        harness_.Advance(1);
    }
}

TEST_F(MainSceneTest, AFailedSignInOnlyHidesTheOverlay) {
    LoadMain();
    // The menu goes back to normal: no report is sent for a player who is not signed in.
    games_.FailNext(Call::SignIn);
    harness_.Tap("Ranking");
    harness_.RunFrames(4);
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_EQ(CallsOf(Call::ReportScore), 0);
}

TEST_F(MainSceneTest, SyncKeepsTheOverlayUntilTheCloudSaveEndsAndClicksOnce) {
    SecurePlayerPrefs::SetInt(RynData::GPGDenied, 1);
    LoadMain();
    const std::size_t sounds = harness_.Audio().shots.size();
    harness_.Tap("Sync");
    // The tap leads to a sign-in and then a sync, but only the tap itself may click.
    EXPECT_EQ(harness_.Audio().shots.size(), sounds + 1);
    EXPECT_TRUE(Shown("Loading"));
    harness_.Advance(1);
    EXPECT_TRUE(games_.IsSignedIn());
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::GPGDenied, 1), 0) << "the next start signs in again";
    EXPECT_FALSE(Shown("Loading")) << "the cloud save told the menu it had ended";
}

TEST_F(MainSceneTest, QuitLeavesWithinThreeSecondsThoughTheCloudSyncNeverEndsAndItsCoverTakesEveryTouch) {
    SignedIn();
    games_.HoldResults(Call::Open);
    LoadMain();
    ASSERT_TRUE(harness_.Tap("Sync"));
    harness_.RunFrames(2);
    // Makes sure a cloud operation really is under way, or leaving at once would be right and the
    // test would prove nothing.
    ASSERT_TRUE(RynData::isGPGSProcessing);
    harness_.Advance(0.6);  // past the back key's guard
    harness_.PressBack();
    ASSERT_TRUE(harness_.Tap("ExitOk"));
    // The second tap must neither start the wait again nor ask a second time to leave.
    harness_.Tap("ExitOk");
    harness_.Advance(2.7);
    EXPECT_EQ(harness_.Device().leaveRequests, 0) << "the cloud save gets its while";
    // Now 3 s after Quit. The count of 1 shows both that the wait has an end and that the second
    // tap added nothing.
    harness_.Advance(0.3);
    EXPECT_EQ(harness_.Device().leaveRequests, 1) << "within 3 s of Quit, however often it was tapped";
    EXPECT_TRUE(harness_.Logged("the game leaves without waiting for it"));
    // The game still runs in the harness after it asked to leave, so a touch that got through
    // would open the world selection.
    harness_.Tap("Play");
    harness_.Advance(0.5);
    EXPECT_EQ(Active(), SceneNames::Main) << "the cover took the touch";
}

TEST_F(MainSceneTest, TheMakersPageOpensInItsAppOrElseInTheBrowser) {
    LoadMain();
    auto& opened = harness_.Device().openedUrls;
    harness_.Tap("Facebook");
    // By now only the app's link has been tried. The browser waits to see whether an app takes
    // over.
    harness_.Advance(0.55);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Address(GameLinks::SocialAppLink));
    // Losing the focus is the sign that an app opened. The 1.2 s after it go past the moment at
    // which the browser would otherwise be used.
    harness_.SetFocus(false);  // the app took the link
    harness_.Advance(1.2);
    EXPECT_EQ(opened.size(), 1u);
    harness_.SetFocus(true);

    opened.clear();
    harness_.Tap("Facebook");
    // The focus stays with the game this time, so the web page is opened as the second address.
    harness_.Advance(1.6);  // no app answered
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], Address(GameLinks::SocialWebPage));
}

TEST_F(MainSceneTest, RateOpensTheStorePageAndCaptureWritesMainPng) {
    LoadMain();
    harness_.Tap("Rate");
    ASSERT_EQ(harness_.Device().openedUrls.size(), 1u);
    EXPECT_EQ(harness_.Device().openedUrls[0], Address(GameLinks::StorePage));
    harness_.Tap("Capture");
    harness_.RunFrames(2);
    EXPECT_TRUE(std::filesystem::exists(harness_.DataFolder() / "main.png"));
}

TEST_F(MainSceneTest, PlayFadesToTheWorldSelectionWithTheButtonSound) {
    LoadMain();
    const std::size_t sounds = harness_.Audio().shots.size();
    harness_.Tap("Play");
    EXPECT_EQ(harness_.Audio().shots.size(), sounds + 1);
    harness_.Advance(0.3);
    EXPECT_EQ(Active(), SceneNames::SelectWorld);
}

TEST_F(MainSceneTest, ContinueAppearsOnceALevelWasPlayedAndOpensTheFirstUnclearedLevelOfItsWorld) {
    Progress({61, 15});
    LoadMain();
    EXPECT_EQ(harness_.Find("Continue"), nullptr) << "nothing to continue yet";
    // Without the extra button, Play keeps its usual place.
    EXPECT_EQ(harness_.Find("Play")->GetRectTransform()->anchoredPosition, (Vec2{0, 60})) << "the menu as it was";

    RynData::World = 2;
    RynData::Level = 3;  // a replay of a cleared level also counts as playing the world
    // Entering the level is what records world 2 as the last one played. No level is cleared here.
    ASSERT_TRUE(harness_.LoadScene(SceneNames::Play));
    harness_.Advance(1.2);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataLastWorld, 0), 2);

    // Set to another world on purpose, so that the 2 read at the end can only have been written by
    // Continue.
    SecurePlayerPrefs::SetInt(RynData::dataCurrentWorld, 1);
    LoadMain();
    ASSERT_NE(harness_.Find("Continue"), nullptr);
    // The label comes from the stored progress of world 2, where 15 is the first level not
    // cleared, and not from level 3, which was just played.
    EXPECT_EQ(harness_.Find("Continue")->GetComponentsInChildren<Text>(true).front()->GetText(), "Continue 2-15");
    const std::size_t sounds = harness_.Audio().shots.size();
    ASSERT_TRUE(harness_.Tap("Continue"));
    EXPECT_EQ(harness_.Audio().shots.size(), sounds + 1);
    harness_.Advance(0.3);
    EXPECT_EQ(Active(), SceneNames::Play);
    EXPECT_EQ(RynData::World, 2);
    EXPECT_EQ(RynData::Level, 15);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::dataCurrentWorld, 1), 2) << "back from the level leads to world 2";
}

TEST_F(MainSceneTest, WithEveryWorldClearedContinueOpensTheLastWorldsLevels) {
    for (int w = 1; w <= RynData::_num_World; ++w) {
        // One more than the number of levels means that the whole world is cleared.
        SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld(w), RynData::LevelCountOfWorld(w) + 1);
    }
    SecurePlayerPrefs::SetInt(RynData::dataLastWorld, 4);
    LoadMain();
    // No uncleared level is left to name, so the label has no number, and the button leads to the
    // level list of world 4, the last one played.
    EXPECT_EQ(harness_.Find("Continue")->GetComponentsInChildren<Text>(true).front()->GetText(), "Continue");
    ASSERT_TRUE(harness_.Tap("Continue"));
    harness_.Advance(0.3);
    EXPECT_EQ(Active(), SceneNames::SelectLevel);
    EXPECT_EQ(RynData::World, 4);
}

TEST_F(MainSceneTest, TheStatisticsButtonFadesToTheStatisticsPageWithTheButtonSound) {
    LoadMain();
    const std::size_t sounds = harness_.Audio().shots.size();
    ASSERT_TRUE(harness_.Tap("StatisticsButton"));
    EXPECT_EQ(harness_.Audio().shots.size(), sounds + 1);
    harness_.Advance(0.3);
    EXPECT_EQ(Active(), SceneNames::Statistics);
}

// A wait on a platform that holds back one answer, or answers only after the menu has gone.
struct HeldAnswer {
    const char* button;
    Call held;
};

// GoogleTest prints a parameter through this operator, so a failing case names its button and the
// held call and does not show raw bytes.
std::ostream& operator<<(std::ostream& out, const HeldAnswer& c) {
    return out << c.button << " holding call " << static_cast<int>(c.held);
}

// Each case taps one button and holds back one call. The two tests below run for every case: one
// lets the wait run out, the other leaves the menu first.
class MainSceneWaitTest : public MainSceneTest, public ::testing::WithParamInterface<HeldAnswer> {
protected:
    void TapHeld() {
        // Declined before and with 100 levels cleared in world 1, so a sign-in that was acted on
        // would show itself by changed storage and by reports.
        SecurePlayerPrefs::SetInt(RynData::GPGDenied, 1);
        Progress({101, 1, 1, 1, 1, 1});
        // Held before the load and the tap, so the answer cannot slip through first.
        games_.HoldResults(GetParam().held);
        LoadMain();
        ASSERT_TRUE(harness_.Tap(GetParam().button));
    }
    // After the answer: no screen opened, and after a held sign-in none of what a sign-in starts.
    void ExpectNothingDone() {
        games_.ReleaseHeld(GetParam().held);
        harness_.RunFrames(8);
        EXPECT_FALSE(harness_.Logged("no screen to show the leaderboard on"));
        EXPECT_FALSE(harness_.Logged("no screen to show the achievements on"));
        // In the other cases the sign-in was answered in time, so its reports and sync have
        // rightly begun, and only the screens must stay closed.
        if (GetParam().held != Call::SignIn) return;
        EXPECT_EQ(CallsOf(Call::ReportScore) + CallsOf(Call::ReportProgress) + CallsOf(Call::Open), 0);
        EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::GPGDenied, 0), 1);
    }
};

TEST_P(MainSceneWaitTest, AWaitThatNeverEndsStopsAfterFifteenSecondsWithANotice) {
    TapHeld();
    // The wait is measured from the tap, and 14.9 s lie just under its limit.
    harness_.Advance(14.9);
    EXPECT_TRUE(Shown("Loading"));
    EXPECT_FALSE(Shown("NoAnswerNotice"));
    harness_.Advance(0.2);
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_TRUE(Shown("NoAnswerNotice"));
    EXPECT_TRUE(harness_.Logged("did not answer within 15 s"));
    // The answer arrives after the menu has given up. It must open nothing and must not bring the
    // overlay back.
    ExpectNothingDone();
    EXPECT_FALSE(Shown("Loading"));
    ASSERT_TRUE(harness_.Tap("NoAnswerNoticeOK"));
    EXPECT_FALSE(Shown("NoAnswerNotice"));
}

TEST_P(MainSceneWaitTest, AnAnswerAfterTheMenuHasGoneDoesNothing) {
    TapHeld();
    // In the cases that hold a later call the sign-in needs these frames to be answered, so that
    // the menu is waiting on the held call when it goes.
    harness_.RunFrames(3);
    ASSERT_TRUE(harness_.LoadScene(SceneNames::SelectWorld));
    harness_.RunFrames(1);
    ExpectNothingDone();
}

// Three cases hold the sign-in itself. The other two let it through and hold what follows it: the
// score report before the leaderboard, and the open of the sync.
INSTANTIATE_TEST_SUITE_P(Held, MainSceneWaitTest,
                         ::testing::Values(HeldAnswer{"Ranking", Call::SignIn}, HeldAnswer{"Achievement", Call::SignIn},
                                           HeldAnswer{"Sync", Call::SignIn}, HeldAnswer{"Ranking", Call::ReportScore},
                                           HeldAnswer{"Sync", Call::Open}));

}  // namespace
}  // namespace ryn

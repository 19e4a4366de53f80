// The title scene through its real builder: the first start (first-launch values, 4 s of title,
// then the consent pop-up), later starts (2 s, then the fade to "Main"), a reload of "Init" running
// every step again, and the outside services started under their conditions.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "state/ThemePalette.h"

namespace ryn {
namespace {

using Call = ScriptedGameServices::Call;

// Enters "Init" directly, moves the game clock on and checks the stored values, the active scene
// and the calls the service doubles recorded. Stored values outlive a reload within a test, and
// they make the difference between a first and a later start. Conditions such as consent, theme or
// being online are therefore set before the scene is loaded, since it acts on them as it starts.
// The times checked lie just before and just after each limit.
class InitSceneTest : public test::MenuFixture {
protected:
    void LoadInit() { ASSERT_TRUE(harness_.LoadScene(SceneNames::Init)); }
    void ConsentGiven() {
        // Both consents are needed. With only one stored, the game asks again, as a test below
        // shows.
        SecurePlayerPrefs::SetInt(RynData::AgreeTermsOfUse, 1);
        SecurePlayerPrefs::SetInt(RynData::AgreePrivacyPolicy, 1);
    }
};

TEST_F(InitSceneTest, TheFirstStartShowsTheTitleForFourSecondsThenAsksForConsent) {
    LoadInit();
    harness_.RunFrames(1);
    // The fallback passed to GetInt differs from the value expected, so a key that was never
    // written fails the check. The other checks of stored values here do the same.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data0", 0), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", 0), 15);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data61", 0), 140);
    EXPECT_NE(harness_.Find("Title"), nullptr) << "the title shows";
    // With the frame before it this stays just under 4 s, and the next 0.2 s go past it.
    harness_.Advance(3.9);
    EXPECT_FALSE(ConsentShown());
    harness_.Advance(0.2);
    EXPECT_TRUE(ConsentShown());
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::InitialLoad, 1), 0);
    EXPECT_EQ(Active(), SceneNames::Init);
    EXPECT_EQ(BackKeyObjects(), 1);
}

TEST_F(InitSceneTest, AReloadRunsEveryStepAgainShowsTwoSecondsAndFadesToMain) {
    LoadInit();
    harness_.Advance(4.1);
    ConsentGiven();
    // Differs from the first-launch value 15, so a reload that wrote the first values again would
    // be noticed.
    SecurePlayerPrefs::SetInt("data3", 7);
    LoadInit();  // as on the return from the background
    harness_.Advance(1.9);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data0", 0), 2) << "the launch counter rises at every entry";
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", 0), 7) << "no first-launch value is rewritten";
    EXPECT_EQ(Active(), SceneNames::Init);
    // Now 2.25 s after the load: the 2 s of title are over and the fade has had time to finish.
    harness_.Advance(0.35);
    EXPECT_EQ(Active(), SceneNames::Main);
}

TEST_F(InitSceneTest, TheTitleSceneIsDrawnInTheStoredThemeFromItsFirstFrame) {
    StartedBefore();
    // Stored 1 stands for the white theme and 2 for the black one. A single frame is run, so a
    // colour corrected only later would fail.
    for (const auto& [stored, theme] : {std::pair{1, THEME::WHITE}, std::pair{2, THEME::BLACK}}) {
        SCOPED_TRACE(stored);
        SecurePlayerPrefs::SetInt(RynData::dataTheme, stored);
        LoadInit();
        harness_.RunFrames(1);
        EXPECT_EQ(harness_.GetEngine().GetCamera().backgroundColor, ThemePalette::For(theme).plainBackground)
            << "the main menu's and the fade's colour";
    }
}

TEST_F(InitSceneTest, OneConsentFromAnEarlierRunIsAskedAgain) {
    StartedBefore();
    SecurePlayerPrefs::SetInt(RynData::InitialLoad, 0);
    // Only one of the two consents is stored. After the 2 s of a later start the pop-up shows and
    // both values are back at 0, so neither counts until it is given anew.
    SecurePlayerPrefs::SetInt(RynData::AgreeTermsOfUse, 1);
    LoadInit();
    harness_.Advance(2.1);
    EXPECT_TRUE(ConsentShown());
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::AgreeTermsOfUse, 1), 0);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(RynData::AgreePrivacyPolicy, 1), 0);
}

TEST_F(InitSceneTest, SignInAndSyncOnlyWhenOnlineNotDeniedAndSupported) {
    struct Case {
        const char* name;
        bool online;
        int denied;
        bool supported;
        bool signsIn;
    };
    // The first row meets every condition, and each of the others breaks exactly one, so a failure
    // names the condition that is not looked at.
    const Case cases[] = {
        {"all conditions met", true, 0, true, true},
        {"offline", false, 0, true, false},
        {"declined before", true, 1, true, false},
        {"no game services on the device", true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The double goes on counting over all rows, so each row is judged by the difference.
        const int before = CallsOf(Call::SignIn);
        harness_.Device().online = c.online;
        SecurePlayerPrefs::SetInt(RynData::GPGDenied, c.denied);
        games_.SetSupported(c.supported);
        LoadInit();
        harness_.RunFrames(5);
        EXPECT_EQ(CallsOf(Call::SignIn) - before, c.signsIn ? 1 : 0);
        if (c.signsIn) {
            EXPECT_TRUE(games_.IsSignedIn());
            EXPECT_GE(CallsOf(Call::Open), 1) << "a cloud sync follows the sign-in";
        }
    }
}

TEST_F(InitSceneTest, AnalyticsLogsInAndTheSocialNetworkActivatesOnEveryEntry) {
    LoadInit();
    harness_.RunFrames(2);
    // The dependency check ends outside the frames. The frames before start it, this wait lets it
    // finish, and the frames after bring its result to the main thread.
    analytics_.WaitForChecks();
    harness_.RunFrames(2);
    const auto events = analytics_.Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "event login"), events.end());
    EXPECT_TRUE(analytics_.HasPushHandlers());
    EXPECT_TRUE(social_.IsInitialized());
    EXPECT_EQ(social_.Activations(), 1);
    LoadInit();
    harness_.RunFrames(2);
    // One activation per entry: the first follows the initialisation, the second needs no new one.
    EXPECT_EQ(social_.Activations(), 2) << "already initialised: an activation at once";
}

TEST_F(InitSceneTest, MissingAnalyticsAndAFailedSocialInitAreLoggedOnly) {
    Engine& engine = harness_.GetEngine();
    LocalAnalytics analytics({.dependencies = DependencyStatus::UnavailableMissing}, engine.GetMainThread(),
                             engine.GetLog());
    LocalSocialNetwork social({.initFails = true}, engine.GetMainThread(), engine.GetLog());
    // Given to the run before the load, because the scene starts both services as it is entered.
    run_.Add({.analytics = &analytics, .social = &social});
    LoadInit();
    harness_.RunFrames(2);
    analytics.WaitForChecks();
    harness_.RunFrames(2);
    EXPECT_TRUE(harness_.Logged("analytics dependencies not available: unavailable (missing)"));
    EXPECT_TRUE(analytics.Events().empty()) << "no login event and no push handlers";
    EXPECT_TRUE(harness_.Logged("social network could not be initialised"));
    EXPECT_EQ(social.Activations(), 0);
    // Both failures are behind it, and this is a first start, so the consent pop-up is due after 4
    // s.
    harness_.Advance(4.2);
    EXPECT_TRUE(ConsentShown()) << "the game goes on";
}

}  // namespace
}  // namespace ryn

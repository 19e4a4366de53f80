// The local game services' overlays over a real scene: what each shows, that the back key closes
// only the overlay while one is up, and that the picker always answers, also when a scene load takes
// it away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "SceneFixture.h"
#include "engine/Text.h"
#include "platform/LocalGameServices.h"
#include "scenes/GameServicesOverlays.h"
#include "state/SceneNames.h"

namespace ryn::test {
namespace {

// Puts the local game services and their overlays over a running play scene, asks for one screen
// after another and reads the result from the scene's objects by name. The services pass a request
// for a screen to the overlays they were given, and choices made there come back through
// callbacks. Requests and answers need frames to get through, so the tests run some before they
// check. The player is signed in before each test begins.
class GameServicesOverlaysTest : public SceneFixture {
protected:
    // Each entry pairs an id with the key of its shown name: "board" appears as "Solved levels".
    // The services must know their screens before a test asks for one. The load is checked with
    // EXPECT because a constructor cannot use ASSERT.
    GameServicesOverlaysTest()
        : overlays_(harness_.GetEngine()),
          services_(
              LocalGameServicesOptions{.leaderboards = {{"board", "LeaderboardSolvedLevels"}},
                                       .achievements = {{"w1", "AchievementWorld1"}, {"w2", "AchievementWorld2"}}},
              harness_.GetEngine().GetMainThread(), harness_.GetEngine().GetLog(), harness_.Clock()) {
        services_.SetScreens(&overlays_);
        StartedBefore();
        EXPECT_TRUE(Load(SceneNames::Play));
        services_.SignIn({});
        harness_.RunFrames(1);
    }
    // The members below are destroyed before the base class's harness. Shutting the engine down
    // here, while they still live, keeps its teardown from reaching overlays or services that have
    // gone.
    ~GameServicesOverlaysTest() override { harness_.GetEngine().Shutdown(); }

    std::string TextOf(const char* name) const {
        const GameObject* object = harness_.Find(name);
        return object && object->GetComponent<Text>() ? object->GetComponent<Text>()->GetText() : "<none>";
    }

    // Declared before the services, which hold a pointer to it, and therefore destroyed after
    // them.
    GameServicesOverlays overlays_;
    LocalGameServices services_;
};

TEST_F(GameServicesOverlaysTest, LeaderboardShowsTheBestScoreAndClosesWithItsButton) {
    services_.ReportScore("board", 42, {});
    // The lower score comes second, so the 42 below shows that the best score is kept and not the
    // latest.
    services_.ReportScore("board", 7, {});
    services_.ShowLeaderboard("board");
    harness_.RunFrames(2);
    ASSERT_NE(harness_.Find(GameServicesOverlays::kObjectName), nullptr);
    EXPECT_EQ(TextOf("LeaderboardScore"), "42");
    EXPECT_EQ(TextOf("LeaderboardName"), "Solved levels");
    ASSERT_TRUE(harness_.Tap("GameServicesClose"));
    harness_.RunFrames(1);
    EXPECT_EQ(harness_.Find(GameServicesOverlays::kObjectName), nullptr);
}

TEST_F(GameServicesOverlaysTest, AchievementsListEveryOneWithItsStateAndTheBackKeyCloses) {
    // A progress of 100 unlocks the first achievement. The second gets no report and stays locked.
    // The rows are numbered from 1.
    services_.ReportProgress("w1", 100, {});
    services_.ShowAchievements();
    harness_.RunFrames(2);
    EXPECT_EQ(TextOf("AchievementTitle1"), "World 1: 100 levels cleared");
    EXPECT_EQ(TextOf("AchievementState1"), "Unlocked");
    EXPECT_EQ(TextOf("AchievementState2"), "Locked");
    harness_.Advance(0.6);  // the back key ignores presses in the run's first half second
    harness_.PressBack();
    // Thirty frames leave time for a second effect of the same press, such as a pause or a change
    // of scene, to show itself.
    harness_.RunFrames(30);
    EXPECT_EQ(harness_.Find(GameServicesOverlays::kObjectName), nullptr);
    // The press closed the overlay and did nothing else.
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Play);
    EXPECT_FALSE(RynData::IsPaused);
}

TEST_F(GameServicesOverlaysTest, PickerChoosesDeletesAndAnswersOnceEvenWhenTheSceneGoes) {
    // Written in one millisecond, they are listed by name, the later name first.
    for (const char* name : {"a-older", "b-newer"}) {
        // Opening a name that does not exist yet creates the save. The commit needs the opened
        // save's metadata, so it is made inside the callback, with the file name as description so
        // that the picker's rows can be told apart.
        services_.OpenSavedGame(name, SavedGameSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                                [this](SavedGameStatus, const SavedGameMetadata& opened) {
                                    services_.CommitSavedGame(
                                        opened, {.playedTime = {}, .description = std::string(opened.fileName)}, {1},
                                        {});
                                });
        // Lets the open and its commit both finish before the next save is begun.
        harness_.RunFrames(2);
    }
    std::vector<std::pair<SelectUIStatus, std::string>> results;
    // Keeps every answer, so that the size of the list shows whether a picker answered twice or
    // not at all.
    const auto record = [&](SelectUIStatus s, const SavedGameMetadata& m) { results.emplace_back(s, m.fileName); };

    services_.ShowSavedGamePicker({.title = "Select saved game", .titleKey = "SelectSavedGame"}, record);
    harness_.RunFrames(2);
    EXPECT_EQ(TextOf("GameServicesTitle"), "Select saved game");
    EXPECT_EQ(TextOf("SavedGameDescription1"), "b-newer");
    // Deleting is no answer: the picker stays open and the remaining save moves up to row 1. The
    // one result recorded afterwards comes from choosing it.
    ASSERT_TRUE(harness_.Tap("SavedGameDelete1"));
    harness_.RunFrames(1);
    EXPECT_EQ(TextOf("SavedGameDescription1"), "a-older");
    ASSERT_TRUE(harness_.Tap("SavedGame1"));
    harness_.RunFrames(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(SelectUIStatus::SavedGameSelected, std::string("a-older")));

    services_.ShowSavedGamePicker({.title = "Select saved game", .titleKey = "SelectSavedGame"}, record);
    harness_.RunFrames(2);
    // The picker is still open when the scene is replaced. Its caller must hear that it was
    // closed, or it would wait forever.
    ASSERT_TRUE(harness_.LoadScene(SceneNames::Play));
    harness_.RunFrames(2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].first, SelectUIStatus::UserClosedUI);
}

TEST_F(GameServicesOverlaysTest, InKoreanEveryOverlayReadsKorean) {
    ASSERT_TRUE(harness_.GetEngine().GetLocalization().SetLanguage("ko"));
    // Looks through every text of the overlay, inactive ones too, for a Latin letter, which would
    // be a word left untranslated. It then removes the overlay, so that the next one starts from
    // an empty screen.
    const auto noLatin = [this](const char* overlay) {
        harness_.RunFrames(2);
        const GameObject* root = harness_.Find(GameServicesOverlays::kObjectName);
        ASSERT_NE(root, nullptr) << overlay;
        for (const Text* text : root->GetComponentsInChildren<Text>(true)) {
            if (text->GetGameObject().Name().starts_with("SavedGameDescription")) continue;  // the save's own words
            const std::string shown = text->GetText();
            EXPECT_FALSE(std::any_of(shown.begin(), shown.end(),
                                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
                << overlay << ": " << text->GetGameObject().Name() << " reads \"" << shown << "\"";
        }
        harness_.GetEngine().Destroy(harness_.Find(GameServicesOverlays::kObjectName));
        harness_.RunFrames(1);
    };
    services_.ShowLeaderboard("board");
    noLatin("leaderboard");
    services_.ShowAchievements();
    noLatin("achievements");
    // The description is in Latin letters on purpose: the picker shows it as it was saved, and the
    // check skips it.
    services_.OpenSavedGame("save", SavedGameSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                            [this](SavedGameStatus, const SavedGameMetadata& opened) {
                                services_.CommitSavedGame(
                                    opened, {.playedTime = {}, .description = "Saved Game at 1/2/27"}, {1}, {});
                            });
    harness_.RunFrames(2);
    services_.ShowSavedGamePicker({.title = "Select saved game", .titleKey = "SelectSavedGame"}, {});
    noLatin("saved-game picker");
}

}  // namespace
}  // namespace ryn::test

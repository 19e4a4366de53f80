// The local game services' overlays over a real scene: what each shows, that they take the back key
// from the game while up, and that the picker always answers, also when a scene load takes it away.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/Component.h"
#include "engine/Text.h"
#include "platform/LocalGameServices.h"
#include "scenes/GameServicesOverlays.h"
#include "state/SceneNames.h"

namespace ryn::test {
namespace {

class GameServicesOverlaysTest : public SceneFixture {
protected:
    GameServicesOverlaysTest()
        : overlays_(harness_.GetEngine()),
          services_(LocalGameServicesOptions{.leaderboards = {{"board", "LeaderboardSolvedLevels"}},
                                             .achievements = {{"w1", "AchievementWorld1"}, {"w2", "AchievementWorld2"}}},
                    harness_.GetEngine().GetMainThread(), harness_.GetEngine().GetLog()) {
        services_.SetScreens(&overlays_);
        StartedBefore();
        EXPECT_TRUE(Load(SceneNames::Play));
        services_.SignIn({});
        harness_.RunFrames(1);
    }
    ~GameServicesOverlaysTest() override { harness_.GetEngine().Shutdown(); }

    std::string TextOf(const char* name) const {
        const GameObject* object = harness_.Find(name);
        return object && object->GetComponent<Text>() ? object->GetComponent<Text>()->GetText() : "<none>";
    }

    GameServicesOverlays overlays_;
    LocalGameServices services_;
};

TEST_F(GameServicesOverlaysTest, LeaderboardShowsTheBestScoreAndClosesWithItsButton) {
    services_.ReportScore("board", 42, {});
    services_.ReportScore("board", 7, {});
    services_.ShowLeaderboard("board");
    harness_.RunFrames(2);
    ASSERT_NE(harness_.Find(GameServicesOverlays::kObjectName), nullptr);
    EXPECT_TRUE(services_.IsShowingScreen());
    EXPECT_EQ(TextOf("LeaderboardScore"), "42");
    EXPECT_EQ(TextOf("LeaderboardName"), "Solved levels");
    ASSERT_TRUE(harness_.Tap("GameServicesClose"));
    harness_.RunFrames(1);
    EXPECT_EQ(harness_.Find(GameServicesOverlays::kObjectName), nullptr);
    EXPECT_FALSE(services_.IsShowingScreen());
}

// What a back-key reader of the game sees in the frame of the press.
class BackProbe final : public Component {
public:
    const GameServices* services = nullptr;
    std::optional<bool> sawScreen;
    void Update() override {
        if (GetEngine().GetInput().BackPressed()) sawScreen = services->IsShowingScreen();
    }
};

TEST_F(GameServicesOverlaysTest, AchievementsListEveryOneWithItsStateAndTheBackKeyCloses) {
    auto& before = harness_.GetEngine().CreateObject("ProbeBefore").AddComponent<BackProbe>();
    services_.ReportProgress("w1", 100, {});
    services_.ShowAchievements();
    harness_.RunFrames(2);
    auto& after = harness_.GetEngine().CreateObject("ProbeAfter").AddComponent<BackProbe>();
    before.services = after.services = &services_;
    harness_.RunFrames(1);
    EXPECT_EQ(TextOf("AchievementTitle1"), "World 1: 100 levels cleared");
    EXPECT_EQ(TextOf("AchievementState1"), "Unlocked");
    EXPECT_EQ(TextOf("AchievementState2"), "Locked");
    harness_.Advance(0.6);  // the back key ignores presses in the run's first half second
    harness_.PressBack();
    // Whichever updates first, the game's back-key reader knows the overlay takes this press.
    EXPECT_EQ(before.sawScreen, true);
    EXPECT_EQ(after.sawScreen, true);
    EXPECT_EQ(harness_.Find(GameServicesOverlays::kObjectName), nullptr);
    EXPECT_FALSE(services_.IsShowingScreen());
}

TEST_F(GameServicesOverlaysTest, PickerChoosesDeletesAndAnswersOnceEvenWhenTheSceneGoes) {
    // Written in one millisecond, they are listed by name, the later name first.
    for (const char* name : {"a-older", "b-newer"}) {
        services_.OpenSavedGame(name, SavedGameSource::ReadCacheOrNetwork, ConflictResolution::UseLongestPlaytime,
                                [this](SavedGameStatus, const SavedGameMetadata& opened) {
                                    services_.CommitSavedGame(opened, {.description = std::string(opened.fileName)}, {1}, {});
                                });
        harness_.RunFrames(2);
    }
    std::vector<std::pair<SelectUIStatus, std::string>> results;
    const auto record = [&](SelectUIStatus s, const SavedGameMetadata& m) { results.emplace_back(s, m.fileName); };

    services_.ShowSavedGamePicker({.title = "Select saved game"}, record);
    harness_.RunFrames(2);
    EXPECT_EQ(TextOf("GameServicesTitle"), "Select saved game");
    EXPECT_EQ(TextOf("SavedGameDescription1"), "b-newer");
    ASSERT_TRUE(harness_.Tap("SavedGameDelete1"));
    harness_.RunFrames(1);
    EXPECT_EQ(TextOf("SavedGameDescription1"), "a-older");
    ASSERT_TRUE(harness_.Tap("SavedGame1"));
    harness_.RunFrames(2);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(SelectUIStatus::SavedGameSelected, std::string("a-older")));

    services_.ShowSavedGamePicker({.title = "Select saved game"}, record);
    harness_.RunFrames(2);
    ASSERT_TRUE(harness_.LoadScene(SceneNames::Play));
    harness_.RunFrames(2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].first, SelectUIStatus::UserClosedUI);
    EXPECT_FALSE(services_.IsShowingScreen());
}

}  // namespace
}  // namespace ryn::test

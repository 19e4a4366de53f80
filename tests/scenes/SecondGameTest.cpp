// A second game on a data folder another running game holds: it plays on, tells the player on the
// main menu that nothing is saved, and leaves the shared cloud folder as it found it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "SceneFixture.h"
#include "app/CommandLine.h"
#include "app/LocalServicesRun.h"
#include "engine/CanvasGroup.h"
#include "engine/KeyValueStore.h"
#include "engine/Text.h"
#include "state/SceneNames.h"

namespace ryn::test {
namespace {

namespace fs = std::filesystem;

// The game that was there first, holding the folder's preference file for the whole test; a base
// class, so it is in place before the second game's engine opens the same file.
class FirstGame {
protected:
    FirstGame() { fs::remove_all(CloudFolder()); }
    ~FirstGame() { fs::remove_all(folder_); }
    fs::path CloudFolder() const { return folder_ / "cloud"; }

    const fs::path folder_ = fs::temp_directory_path() / ("ryn-second-game-" + std::to_string(::getpid()));
    KeyValueStore first_{folder_ / "preferences.json"};
};

class SecondGameTest : protected FirstGame, public SceneFixture {
protected:
    SecondGameTest() : SceneFixture({.dataFolder = folder_}) {
        RunStartupSteps();
        services_ = std::make_unique<LocalServicesRun>(CommandLine{}, config_, harness_.GetEngine());
    }
    ~SecondGameTest() override { services_.reset(); }

    bool Shown(const char* overlay) { return harness_.Get<CanvasGroup>(overlay)->alpha == 1; }
    void LoadMain() {
        ASSERT_TRUE(harness_.LoadScene(SceneNames::Main));
        harness_.RunFrames(1);
    }

    const Config config_ = Config::Load(DevConfig());
    std::unique_ptr<LocalServicesRun> services_;
};

TEST_F(SecondGameTest, TheMainMenuSaysNothingIsSavedUntilOkOnceARun) {
    ASSERT_TRUE(harness_.Store().HeldElsewhere());
    LoadMain();
    ASSERT_TRUE(Shown("NotSaving"));
    EXPECT_EQ(harness_.Get<Text>("NotSavingText")->GetText(),
              "Another Ryn is open on this data folder. Nothing you do in this one is saved.");
    ASSERT_TRUE(harness_.Tap("NotSavingOK"));
    EXPECT_FALSE(Shown("NotSaving"));
    LoadMain();
    EXPECT_FALSE(Shown("NotSaving")) << "once a run";
}

TEST_F(SecondGameTest, ASyncTriesToSaveButWritesNothingToTheCloudFolder) {
    LoadMain();
    ASSERT_TRUE(harness_.Tap("NotSavingOK"));
    ASSERT_TRUE(harness_.Tap("Sync"));
    harness_.RunFrames(10);
    EXPECT_TRUE(harness_.Logged("cloud save: write not kept (writes off in this run)")) << "a write was tried";
    EXPECT_TRUE(!fs::exists(CloudFolder()) || fs::is_empty(CloudFolder()));
}

}  // namespace
}  // namespace ryn::test

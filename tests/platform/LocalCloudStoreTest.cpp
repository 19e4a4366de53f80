// The cloud folder's own check of saved-game names: the game's names go through, and any other name
// is refused by every operation before it can touch a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/LocalCloudStore.h"

namespace ryn {
namespace {

namespace fs = std::filesystem;

class LocalCloudStoreNames : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("ryn-cloud-names-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    static StoredSavedGame Game(const std::string& name) {
        StoredSavedGame game;
        game.metadata.fileName = name;
        game.data = {'x'};
        return game;
    }
    // Every file below the test's root, the cloud folder's own included.
    std::vector<fs::path> FilesUnderRoot() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            if (!entry.is_directory()) files.push_back(entry.path());
        }
        return files;
    }

    fs::path root_;
    std::string logged_;
    Log log_{[this](LogLevel, std::string_view line) { logged_ += std::string(line) + "\n"; }};
};

TEST_F(LocalCloudStoreNames, TheGamesNamesAreWrittenReadListedAndDeleted) {
    LocalCloudStore store(root_ / "cloud", log_);
    for (const std::string name : {"savedgamedata", "save1712345678901", "savedgamedata-damaged-1712345678901"}) {
        ASSERT_TRUE(store.WriteSavedGame(Game(name))) << name;
        StoredSavedGame read;
        EXPECT_EQ(store.LoadSavedGame(name, read), LocalCloudStore::LoadStatus::Found) << name;
        ASSERT_EQ(store.ListSavedGames().size(), 1u) << name;
        EXPECT_TRUE(store.DeleteSavedGame(name)) << name;
    }
    EXPECT_EQ(logged_, "");
}

TEST_F(LocalCloudStoreNames, EveryOperationRefusesOtherNamesAndLogsThem) {
    const fs::path cloud = root_ / "cloud";
    LocalCloudStore store(cloud, log_);
    // A victim beside the folder that a climbing name would reach.
    const fs::path beside = root_ / "escape.savedgame";
    { LocalCloudStore(root_, log_).WriteSavedGame(Game("escape")); }
    const std::vector<std::string> names{"../escape",
                                         (root_ / "escape").string(),
                                         "save.tmp-AbC123",
                                         "savedgamedata.savedgame.corrupt-1",
                                         ".hidden",
                                         "a/b",
                                         "sp ace",
                                         "",
                                         std::string(101, 'x'),
                                         "caf\xc3\xa9",
                                         "line\nbreak"};
    for (const std::string& name : names) {
        logged_.clear();
        StoredSavedGame read;
        EXPECT_FALSE(store.WriteSavedGame(Game(name))) << name;
        EXPECT_EQ(store.LoadSavedGame(name, read), LocalCloudStore::LoadStatus::BadName) << name;
        EXPECT_FALSE(store.DeleteSavedGame(name)) << name;
        EXPECT_NE(logged_.find("is not 1 to 100 ASCII letters"), std::string::npos) << name;
        // Three lines, one per refusal: a line break in the name is escaped, not passed on.
        EXPECT_EQ(std::count(logged_.begin(), logged_.end(), '\n'), 3) << logged_;
    }
    EXPECT_EQ(FilesUnderRoot(), std::vector<fs::path>{beside});
}

}  // namespace
}  // namespace ryn

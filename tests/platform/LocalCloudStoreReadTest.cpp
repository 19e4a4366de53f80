// Reading the cloud folder's files: every field of a saved game's metadata line and of the score and
// progress tables has its type or is refused with a log line naming it, and a saved game's
// description is cut to its bound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "platform/LocalCloudStore.h"

namespace ryn {
namespace {

// Writes files by hand into a folder of its own, opens a LocalCloudStore on it and checks both
// what the store returns and what it logs. The log is a member that collects lines in a list,
// which Logged searches for fragments. Saved games and tables are held to different rules: one bad
// metadata field makes the whole saved game damaged, while a bad table entry costs only that entry
// or its date. Files have to be written before the store is asked to read them.
class LocalCloudStoreReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test processes that run at the same time out of
        // each other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("ryn-cloud-read-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left behind.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& file, const std::string& text) const {
        // Binary mode keeps the newline as one byte on all platforms. The temporary stream closes
        // at the end of the statement, so the text is in the file before a store reads it.
        std::ofstream(folder_ / file, std::ios::binary | std::ios::trunc) << text;
    }
    bool Logged(std::string_view fragment) const {
        for (const std::string& line : lines_) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path folder_;
    // Declared before log_, whose callback appends here, so the list exists as long as the log can
    // write to it.
    std::vector<std::string> lines_;
    Log log_{[this](LogLevel, std::string_view line) { lines_.emplace_back(line); }};
};

TEST_F(LocalCloudStoreReadTest, AMetadataFieldOfTheWrongTypeMakesTheSavedGameDamaged) {
    const struct {
        // Each row spoils one field and keeps the others valid, so the logged name shows which
        // check refused it. A missing description is treated like one of the wrong type.
        // 9223372036854775808 is 2^63, one more than a signed 64-bit number can hold, and 1.5 is a
        // number but not a whole one.
        const char* fields;  // the metadata line but its size
        const char* logged;
    } cases[] = {
        {R"("description": 5, "playedTimeTicks": 1, "modifiedMs": 1, "revision": 1)", R"("description" is not text)"},
        {R"("playedTimeTicks": 1, "modifiedMs": 1, "revision": 1)", R"("description" is not text)"},
        {R"("description": "d", "playedTimeTicks": "1", "modifiedMs": 1, "revision": 1)", R"("playedTimeTicks")"},
        {R"("description": "d", "playedTimeTicks": 1e300, "modifiedMs": 1, "revision": 1)", R"("playedTimeTicks")"},
        {R"("description": "d", "playedTimeTicks": 9223372036854775808, "modifiedMs": 1, "revision": 1)",
         R"("playedTimeTicks")"},
        {R"("description": "d", "playedTimeTicks": 1, "modifiedMs": 1.5, "revision": 1)", R"("modifiedMs")"},
        {R"("description": "d", "playedTimeTicks": 1, "modifiedMs": 1, "revision": -1)", R"("revision")"},
        {R"("description": "d", "playedTimeTicks": 1, "modifiedMs": 1, "revision": null)", R"("revision")"},
    };
    for (const auto& c : cases) {
        // A fresh folder per row also restarts the numbering of files set aside, so the name
        // ending in corrupt-1 is right for all rows.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The file is a metadata line, a newline and then the data. The size of 2 matches the two
        // bytes of {}, so the spoiled field is the only thing wrong.
        Write("save.savedgame", std::string("{") + c.fields + R"(, "size": 2})" + "\n{}");
        LocalCloudStore store(folder_, log_);
        StoredSavedGame game;
        // A damaged saved game reads as missing, so the caller can go on without it, while the
        // file itself is kept under another name.
        EXPECT_EQ(store.LoadSavedGame("save", game), LocalCloudStore::LoadStatus::Missing) << c.fields;
        EXPECT_TRUE(Logged(std::string("cloud saved game 'save' is damaged (") + c.logged)) << c.fields;
        EXPECT_TRUE(std::filesystem::exists(folder_ / "save.savedgame.corrupt-1")) << c.fields << ": kept aside";
    }
}

TEST_F(LocalCloudStoreReadTest, ALongDescriptionIsCutBetweenCharactersAndTheSavedGameKept) {
    std::string description;
    while (description.size() < 1'000'000) description += "저장";  // three bytes a character
    // Only the description is out of bounds; the rest is valid, so the cut is the one change to be
    // expected.
    Write("save.savedgame", R"({"description": ")" + description +
                                R"(", "playedTimeTicks": 7, "modifiedMs": 1, "revision": 1, "size": 2})" + "\n{}");
    LocalCloudStore store(folder_, log_);
    StoredSavedGame game;
    ASSERT_EQ(store.LoadSavedGame("save", game), LocalCloudStore::LoadStatus::Found);
    // Whole characters only: 512 / 3 * 3 in integer arithmetic is 170 * 3 = 510 bytes, because a
    // cut at 512 would leave two bytes of a broken character.
    EXPECT_EQ(game.metadata.description, description.substr(0, kMaxDescriptionBytes / 3 * 3));
    EXPECT_EQ(game.metadata.totalPlayedTime, PlayedDuration(7));
    EXPECT_EQ(std::string(game.data.begin(), game.data.end()), "{}");
    EXPECT_TRUE(Logged("cloud saved game 'save': description longer than 512 bytes; cut"));
    // The listing has to apply the same cut as the load, or the two would show different
    // descriptions for one saved game.
    ASSERT_EQ(store.ListSavedGames().size(), 1u);
    EXPECT_EQ(store.ListSavedGames()[0].description.size(), kMaxDescriptionBytes / 3 * 3);
}

TEST_F(LocalCloudStoreReadTest, TableEntriesOfTheWrongTypeAreLeftOutAndTheRestRead) {
    // Of the five entries two survive. A value is required and must be a whole number in range, so
    // 1e300 and the text "7" are refused; a bad date is only replaced.
    Write("leaderboards.json", R"({"good": {"value": 7, "modifiedMs": 3}, "undated": {"value": 5, "modifiedMs": "x"},
                                   "huge": {"value": 1e300}, "text": {"value": "7"}, "bare": 7})");
    // Progress may be a fraction, unlike a score, so 50.5 is accepted here.
    Write("achievements.json", R"({"half": {"value": 50.5}, "none": {"modifiedMs": 1}})");
    LocalCloudStore store(folder_, log_);
    const auto scores = store.Scores();
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores.at("good").score, 7);
    EXPECT_EQ(scores.at("good").modifiedMs, 3);
    EXPECT_EQ(scores.at("undated").score, 5) << "a score outlives a broken date";
    // Zero stands in for the unreadable date, and the log says so.
    EXPECT_EQ(scores.at("undated").modifiedMs, 0);
    EXPECT_TRUE(Logged(R"(leaderboards.json: entry "huge": "value" is not a whole number; left out)"));
    EXPECT_TRUE(Logged(R"(leaderboards.json: entry "text": "value" is not a whole number; left out)"));
    EXPECT_TRUE(Logged(R"(leaderboards.json: entry "bare": not an object; left out)"));
    EXPECT_TRUE(Logged(R"(leaderboards.json: entry "undated": "modifiedMs" is not a whole number; read as 0)"));
    const auto progress = store.Progress();
    ASSERT_EQ(progress.size(), 1u);
    // 50.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(progress.at("half").percent, 50.5);
    EXPECT_TRUE(Logged(R"(achievements.json: entry "none": "value" is not a number; left out)"));
}

}  // namespace
}  // namespace ryn

// The preference store on disk: round trip, delayed and atomic writes, damaged files, unwritable folders.
#include "engine/KeyValueStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace ryn {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("ryn-kvs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "prefs.json";
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteAll(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path folder_;
    fs::path file_;
    std::vector<std::string> lines_;
    Log log_{[this](LogLevel, std::string_view line) { lines_.emplace_back(line); }};
};

TEST_F(KeyValueStoreTest, EntriesSurviveAReopen) {
    const std::string awkward = "line one\nquote \" backslash \\ tab \t unicode \xed\x95\x9c";
    {
        KeyValueStore store(file_, &log_);
        store.Set("a", "1");
        store.Set("awkward", awkward);
        store.Set("gone", "x");
        store.DeleteKey("gone");
        store.Set("", "empty name");
    }  // the destructor writes
    KeyValueStore reopened(file_, &log_);
    EXPECT_EQ(reopened.Entries(), (std::map<std::string, std::string>{
                                      {"", "empty name"}, {"a", "1"}, {"awkward", awkward}}));
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(KeyValueStoreTest, WritesOnceAChangeIsASecondOld) {
    KeyValueStore store(file_, &log_);
    store.Tick(10.0);
    store.Set("k", "v");
    store.Tick(10.5);
    store.Set("k2", "v2");  // a later change does not push the deadline back
    store.Tick(10.99);
    EXPECT_FALSE(fs::exists(file_));
    EXPECT_TRUE(store.Dirty());

    store.Tick(11.0);
    EXPECT_FALSE(store.Dirty());
    KeyValueStore reader(file_);
    EXPECT_EQ(reader.Get("k2"), "v2");
}

TEST_F(KeyValueStoreTest, SettingTheSameValueIsNoChange) {
    KeyValueStore store(file_);
    store.Set("k", "v");
    ASSERT_TRUE(store.Flush());
    store.Set("k", "v");
    store.DeleteKey("missing");
    EXPECT_FALSE(store.Dirty());
}

TEST_F(KeyValueStoreTest, FlushingWithNothingPendingDoesNotRewriteTheFile) {
    KeyValueStore store(file_);
    store.Set("k", "v");
    ASSERT_TRUE(store.Flush());
    WriteAll(file_, "{\"k\": \"written elsewhere\"}");  // a marker that a rewrite would replace
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(ReadAll(file_), "{\"k\": \"written elsewhere\"}");
}

TEST_F(KeyValueStoreTest, AWriteCutOffBeforeTheRenameLeavesTheOldContent) {
    {
        KeyValueStore store(file_);
        store.Set("coins", "old");
    }
    // What a crash between writing the temp file and renaming it leaves behind: a partial new file.
    WriteAll(fs::path(file_) += ".tmp", "{\"coins\": \"ne");

    KeyValueStore reopened(file_, &log_);
    EXPECT_EQ(reopened.Get("coins"), "old");
    EXPECT_FALSE(fs::exists(fs::path(file_) += ".tmp"));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(KeyValueStoreTest, AFailedRenameKeepsTheChangesAndLeavesNoTempFile) {
    KeyValueStore store(file_, &log_);
    fs::create_directories(file_ / "occupied");  // a folder where the file should be: rename must fail
    store.Set("k", "v");
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.Dirty());
    EXPECT_EQ(store.Get("k"), "v");
    EXPECT_FALSE(fs::exists(fs::path(file_) += ".tmp"));
    EXPECT_TRUE(fs::is_directory(file_ / "occupied"));
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(KeyValueStoreTest, DamagedFilesAreSetAsideAndTheStoreStartsEmpty) {
    const std::vector<std::string> damaged = {
        "{\"a\": \"1\", \"b\": \"2",  // cut off mid-write
        "\x89PNG\r\n\x1a\n garbage",
        "",
        "[\"a\", \"b\"]",       // not an object
        "{\"a\": 1}",           // not text
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        WriteAll(file_, damaged[i]);
        lines_.clear();
        KeyValueStore store(file_, &log_);
        EXPECT_TRUE(store.Entries().empty());
        const fs::path aside = fs::path(file_) += ".corrupt-" + std::to_string(i + 1);
        EXPECT_EQ(ReadAll(aside), damaged[i]);
        EXPECT_FALSE(fs::exists(file_));
        EXPECT_EQ(lines_.size(), 1u);

        store.Set("fresh", "yes");
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(KeyValueStore(file_).Get("fresh"), "yes");
}

TEST_F(KeyValueStoreTest, AnUnwritableFolderKeepsTheStoreWorkingInMemory) {
    WriteAll(folder_ / "plain-file", "");
    const fs::path impossible = folder_ / "plain-file" / "prefs.json";  // parent is a file, even root cannot write
    KeyValueStore store(impossible, &log_);
    store.Set("k", "v");
    store.Tick(0.0);
    store.Tick(1.0);
    store.Tick(2.0);
    store.Set("k", "w");
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.Get("k"), "w");
    EXPECT_EQ(lines_.size(), 1u) << "one line per run of failures, not one per retry";
}

TEST(KeyValueStoreMemory, AStoreWithoutAFileNeverTouchesTheDisk) {
    KeyValueStore store;
    store.Set("k", "v");
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.Get("k"), "v");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("k"));
}

}  // namespace
}  // namespace ryn

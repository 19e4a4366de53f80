// The preference store on disk: round trip, delayed and atomic writes, damaged files, files that cannot
// be read, unwritable folders, a second store on the same file.
#include "engine/KeyValueStore.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace ryn {
namespace {

namespace fs = std::filesystem;

// Each test works in its own folder, named after the test and the process, so tests running side
// by side do not share a file. The log lines are collected, because many tests check how often the
// store reports something.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("ryn-kvs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "prefs.json";
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string ReadAll(const fs::path& path) {
        // Binary mode keeps the bytes exact. A missing file reads as an empty string, so tests
        // that care whether a file exists ask for that separately.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteAll(const fs::path& path, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the caller goes on. Old content is replaced.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Temp files of a write that never reached its rename.
    int TempFiles() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            // The prefix matches both the plain ".tmp" name and names with a suffix such as
            // ".tmp-BBBBBB", and it counts folders too.
            count += entry.path().filename().string().starts_with("prefs.json.tmp") ? 1 : 0;
        }
        return count;
    }

    fs::path folder_;
    fs::path file_;
    std::vector<std::string> lines_;
    // Declared after lines_, which its callback fills, so the log is destroyed first. Each line is
    // copied, since a string_view does not own its text.
    Log log_{[this](LogLevel, std::string_view line) { lines_.emplace_back(line); }};
};

TEST_F(KeyValueStoreTest, EntriesSurviveAReopen) {
    const std::string awkward = "line one\nquote \" backslash \\ tab \t unicode \xed\x95\x9c";
    {
        // The inner scope matters: the first store has to be gone before the file is reopened,
        // both to have written it and to let go of it.
        KeyValueStore store(file_, &log_);
        store.Set("a", "1");
        store.Set("awkward", awkward);
        store.Set("gone", "x");
        store.DeleteKey("gone");
        store.Set("", "empty name");
    }  // the destructor writes
    KeyValueStore reopened(file_, &log_);
    EXPECT_EQ(reopened.Entries(),
              (std::map<std::string, std::string>{{"", "empty name"}, {"a", "1"}, {"awkward", awkward}}));
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(KeyValueStoreTest, WritesOnceAChangeIsASecondOld) {
    KeyValueStore store(file_, &log_);
    // The store takes its time from Tick, so no test has to wait. This tick makes 10.0 the time of
    // the first change, which falls due at 11.0. Had the change at 10.5 restarted the wait, the
    // write would come at 11.5 and the checks at 11.0 would fail.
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
    // k2 is only half a second old here, but a write saves all entries, not just those that are
    // due.
    EXPECT_EQ(reader.Get("k2"), "v2");
}

TEST_F(KeyValueStoreTest, SettingTheSameValueIsNoChange) {
    KeyValueStore store(file_);
    store.Set("k", "v");
    ASSERT_TRUE(store.Flush());
    store.Set("k", "v");
    // Deleting a key that does not exist is no change either.
    store.DeleteKey("missing");
    EXPECT_FALSE(store.Dirty());
}

TEST_F(KeyValueStoreTest, FlushingWithNothingPendingDoesNotRewriteTheFile) {
    KeyValueStore store(file_);
    store.Set("k", "v");
    ASSERT_TRUE(store.Flush());
    WriteAll(file_, "{\"k\": \"written elsewhere\"}");  // a marker that a rewrite would replace
    // With nothing pending, Flush still reports success: true means that no change is left
    // unsaved, not that a write took place.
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
    // The main file decides, whatever the temp file holds. Opening alone cleans up the temp file,
    // as nothing has been set on this store, and it does so without a log line.
    EXPECT_EQ(reopened.Get("coins"), "old");
    EXPECT_EQ(TempFiles(), 0);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(KeyValueStoreTest, AFailedRenameKeepsTheChangesAndLeavesNoTempFile) {
    KeyValueStore store(file_, &log_);
    // This has to come after the store is opened. With a folder already there at opening, the
    // store would keep to memory and not get as far as the rename.
    fs::create_directories(file_ / "occupied");  // a folder where the file should be: rename must fail
    store.Set("k", "v");
    EXPECT_FALSE(store.Flush());
    // The change stays pending after the failure, so a later flush can try again.
    EXPECT_TRUE(store.Dirty());
    EXPECT_EQ(store.Get("k"), "v");
    EXPECT_EQ(TempFiles(), 0);
    EXPECT_TRUE(fs::is_directory(file_ / "occupied"));
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(KeyValueStoreTest, DamagedFilesAreSetAsideAndTheStoreStartsEmpty) {
    const std::vector<std::string> damaged = {
        "{\"a\": \"1\", \"b\": \"2",  // cut off mid-write
        "\x89PNG\r\n\x1a\n garbage", "",
        "[\"a\", \"b\"]",  // not an object
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // From the second case on, this replaces the good file that the case before it saved.
        WriteAll(file_, damaged[i]);
        lines_.clear();
        KeyValueStore store(file_, &log_);
        EXPECT_TRUE(store.Entries().empty());
        // The number goes up with each damaged file: case 0 gives ".corrupt-1", case 1 gives
        // ".corrupt-2". Earlier copies are not overwritten.
        const fs::path aside = fs::path(file_) += ".corrupt-" + std::to_string(i + 1);
        EXPECT_EQ(ReadAll(aside), damaged[i]);
        EXPECT_FALSE(fs::exists(file_));
        EXPECT_EQ(lines_.size(), 1u);

        // After the damaged file has been moved away, the store still owns the path and can save
        // to it.
        store.Set("fresh", "yes");
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(KeyValueStore(file_).Get("fresh"), "yes");
}

// One odd entry must not cost the player every other value, nor be dropped by the next write.
TEST_F(KeyValueStoreTest, EntriesThatAreNotTextAreSkippedAndWrittenBackAsTheyWere) {
    WriteAll(file_,
             R"({"coins": "15", "count": 7, "nested": {"x": [1.5, true, null]}, "replaced": 3, "dropped": false})");
    KeyValueStore store(file_, &log_);
    // An entry that is not text does not show in Entries or HasKey, though the store still keeps
    // it for the next write.
    EXPECT_EQ(store.Entries(), (std::map<std::string, std::string>{{"coins", "15"}}));
    EXPECT_FALSE(store.HasKey("count"));
    EXPECT_FALSE(fs::exists(fs::path(file_) += ".corrupt-1"));
    // One line names all the skipped keys together, rather than one line for each.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("count, dropped, nested, replaced"), std::string::npos) << lines_[0];

    // Setting a skipped key replaces the kept value, and deleting it drops that value. "count" and
    // "nested" are left alone and must come back unchanged.
    store.Set("replaced", "text now");
    store.DeleteKey("dropped");
    store.Set("coins", "16");
    ASSERT_TRUE(store.Flush());
    // Both sides are parsed, so spacing and key order in the file do not matter.
    EXPECT_EQ(nlohmann::json::parse(ReadAll(file_)),
              nlohmann::json::parse(
                  R"({"coins": "16", "count": 7, "nested": {"x": [1.5, true, null]}, "replaced": "text now"})"));
}

TEST_F(KeyValueStoreTest, ASkippedEntryIsGoneOnlyWhenDeleted) {
    WriteAll(file_, R"({"count": 7})");
    {
        KeyValueStore store(file_);
        EXPECT_TRUE(store.Entries().empty());
        store.DeleteKey("count");
        // HasKey is false for such a key, yet deleting it is a real change, unlike deleting a key
        // that is missing from the file.
        EXPECT_TRUE(store.Dirty());
    }
    EXPECT_EQ(nlohmann::json::parse(ReadAll(file_)), nlohmann::json::object());
}

// Not read is not damaged: such a file may hold the player's progress, so it is never set aside or
// written over, and a FIFO or a device must not hang or exhaust the start.
TEST_F(KeyValueStoreTest, AFileThatCannotBeReadIsLeftAloneAndTheStoreKeepsToMemory) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
        // The type the path must still have afterwards, as proof that the store did not replace
        // it.
        fs::file_type kind;
    };
    const Case cases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory},
        {"endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, fs::file_type::symlink},
        {"huge file",
         [](const fs::path& p) {
             // The file begins as valid JSON and is then extended to 64 MiB, or 67,108,864 bytes.
             // The added bytes are zeros.
             WriteAll(p, "{}");
             fs::resize_file(p, 64u << 20);
         },
         fs::file_type::regular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes whatever the last case made, a folder included. For a symlink it removes the
        // link, not the device it points to.
        fs::remove_all(file_);
        c.make(file_);
        lines_.clear();
        KeyValueStore store(file_, &log_);
        EXPECT_TRUE(store.MemoryOnly());
        EXPECT_FALSE(store.HeldElsewhere()) << "nobody else holds it: the notice for a second game is not due";
        EXPECT_TRUE(store.Entries().empty());
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find("memory only"), std::string::npos) << lines_[0];
        store.Set("k", "v");
        // The change can be read back but not saved, and Flush must say so.
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.Get("k"), "v");
        // symlink_status looks at the link itself. Plain status would follow it and report the
        // device instead.
        EXPECT_EQ(fs::symlink_status(file_).type(), c.kind);
        EXPECT_FALSE(fs::exists(fs::path(file_) += ".corrupt-1"));
    }
}

TEST_F(KeyValueStoreTest, ASecondStoreOnTheSameFileReadsItButNeverWritesIt) {
    KeyValueStore first(file_, &log_);
    first.Set("coins", "15");
    // The second store sees only what is on disk, so the first has to flush before the second
    // opens.
    ASSERT_TRUE(first.Flush());

    KeyValueStore second(file_, &log_);
    // Both stores must be alive together here. MemoryOnly is also true for an unreadable file;
    // HeldElsewhere is what tells the two apart.
    EXPECT_TRUE(second.MemoryOnly());
    EXPECT_TRUE(second.HeldElsewhere());
    EXPECT_FALSE(first.HeldElsewhere());
    EXPECT_EQ(second.Get("coins"), "15");
    second.Set("coins", "99");
    EXPECT_FALSE(second.Flush());
    first.Set("level", "2");
    // The first store keeps the right to write, even after the second one's refused flush.
    EXPECT_TRUE(first.Flush());
    EXPECT_NE(ReadAll(file_).find("\"15\""), std::string::npos);
    // The first store's write holds its own value for coins, so the change made in the second
    // stays in that store's memory.
    EXPECT_EQ(ReadAll(file_).find("\"99\""), std::string::npos);
}

TEST_F(KeyValueStoreTest, StrayTempFilesAndFoldersNeverBlockASave) {
    // Folders now take both the plain temp name and one with a suffix, and the third entry is a
    // half-written file. The save has to work around the folders, and the stray file must be gone
    // afterwards.
    fs::create_directory(fs::path(file_) += ".tmp");
    fs::create_directory(fs::path(file_) += ".tmp-AAAAAA");
    WriteAll(fs::path(file_) += ".tmp-BBBBBB", "{\"half");
    KeyValueStore store(file_, &log_);
    store.Set("k", "v");
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(KeyValueStore(file_).Get("k"), "v");
    EXPECT_FALSE(fs::exists(fs::path(file_) += ".tmp-BBBBBB"));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(KeyValueStoreTest, AnUnwritableFolderKeepsTheStoreWorkingInMemory) {
    WriteAll(folder_ / "plain-file", "");
    const fs::path impossible = folder_ / "plain-file" / "prefs.json";  // parent is a file, even root cannot write
    KeyValueStore store(impossible, &log_);
    store.Set("k", "v");
    // The ticks let the change fall due, and the Flush below tries again, so the single log line
    // covers repeated failures.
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
    // With no file there is nothing to fail, so Flush returns true. A store that has a path but is
    // kept to memory returns false.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.Get("k"), "v");
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("k"));
}

}  // namespace
}  // namespace ryn

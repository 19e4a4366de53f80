// The small services: assets, string tables, the wall clock, the random source and the main-thread queue.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include "engine/Assets.h"
#include "engine/FileAssetSource.h"
#include "engine/HeadlessHarness.h"
#include "engine/MainThreadQueue.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "support/MemoryAssets.h"

namespace ryn {
namespace {

// Exercises engine services that stand mostly on their own: asset lookup and the folder search
// behind it, dates, random numbers, and the queue that carries work to the main thread. Assets
// reads from an exchangeable source, here a folder or an in-memory set of files, and logs the
// paths it refuses. Some tests build a service directly, others reach it through a harness engine;
// queued work runs only when that harness runs a frame.
TEST(Assets, FindsTextByPathWithOrWithoutExtensionAndRefusesEscapes) {
    std::vector<std::string> lines;
    Log log([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    const std::filesystem::path root = std::filesystem::path(RYN_TEST_DATA_DIR) / "assets";
    const Assets assets(std::make_shared<FileAssetSource>(root), &log);
    EXPECT_EQ(assets.LoadText("Levels/2/15"), "<level world=\"2\" number=\"15\"/>\n");
    EXPECT_EQ(assets.LoadText("Levels/2/16"), "3 3\n");
    EXPECT_EQ(assets.LoadText("Levels/2/16.txt"), "3 3\n");
    EXPECT_EQ(assets.LoadText("Levels/2/17"), std::nullopt);
    EXPECT_TRUE(lines.empty()) << "a missing asset is the caller's to report";
    // The second path climbs out of the root and comes back to an asset that exists, so a path is
    // refused for climbing out, not for where it ends.
    for (const char* outside : {"../data/assets/Levels/2/15", "Levels/../../assets/Levels/2/15", "/etc/hostname", ""}) {
        EXPECT_EQ(assets.LoadText(outside), std::nullopt) << outside;
        EXPECT_EQ(assets.LocalPath(outside), std::nullopt) << outside;
        EXPECT_EQ(FileAssetSource(root).Read(outside, kMaxAssetBytes).status, RegularFileText::Status::Missing)
            << outside << ": the source refuses it too";
    }
    // One line for each refused path, although both LoadText and LocalPath are asked. The source
    // tried directly is given no log.
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "asset path refused: ../data/assets/Levels/2/15");
    EXPECT_EQ(assets.LocalPath("pages/./terms.html"), std::filesystem::absolute(root) / "pages/terms.html");
}

// An installed game's own share/ryn comes before an assets folder beside it, and both before the
// source tree, which a moved or installed game may no longer have.
TEST(Assets, TheAssetFolderIsLookedForBesideTheExecutableFirst) {
    using Folders = std::vector<std::filesystem::path>;
    // A configured folder is the only one searched; the fallbacks apply when it is empty.
    EXPECT_EQ(FileAssetSource::SearchPath("/somewhere", "/usr/bin/"), Folders{"/somewhere"});
    EXPECT_EQ(FileAssetSource::SearchPath({}, "/opt/ryn/bin/"),
              (Folders{"/opt/ryn/share/ryn", "/opt/ryn/bin/assets", RYN_ASSET_DIR}));
    EXPECT_EQ(FileAssetSource::SearchPath({}, {}), Folders{RYN_ASSET_DIR});

    const std::filesystem::path prefix = std::filesystem::path(testing::TempDir()) / "ryn-asset-search";
    std::filesystem::remove_all(prefix);
    std::filesystem::create_directories(prefix / "bin" / "assets");
    // This is only a list of paths; FirstFolder looks at the disk. So the same list gives a
    // different answer once share/ryn exists.
    const Folders installed = FileAssetSource::SearchPath({}, prefix / "bin");
    EXPECT_EQ(FileAssetSource::FirstFolder(installed), prefix / "bin" / "assets");
    std::filesystem::create_directories(prefix / "share" / "ryn");
    EXPECT_EQ(FileAssetSource::FirstFolder(installed), prefix / "share" / "ryn");
    std::filesystem::create_directories(prefix / "plain-file-parent");
    // A plain file with the right name must not pass for the assets folder.
    std::ofstream(prefix / "plain-file-parent" / "assets") << "not a folder";
    EXPECT_EQ(FileAssetSource::FirstFolder({prefix / "missing", prefix / "plain-file-parent" / "assets"}),
              std::nullopt);
    std::filesystem::remove_all(prefix);
}

// What a phone package would do: the same named reads from a source that is no folder.
TEST(Assets, TheEngineReadsWhateverSourceItIsHanded) {
    const auto archive = std::make_shared<MemoryAssets>(MemoryAssets::Files{
        {"Levels/1/1.xml", "<l/>"},
        {"i18n/languages.json", R"({"languages": [{"code": "en", "name": "English"}]})"},
        {"i18n/en.json", R"({"Settings": "From the archive"})"},
        {"Sprites/big.png", std::string(kMaxAssetBytes + 1, 'x')},
    });
    HeadlessHarness h;
    // Swapped before the string tables are asked for, which must then come from the archive.
    h.GetEngine().GetAssets().SetSource(archive);
    const Assets& assets = h.GetEngine().GetAssets();
    EXPECT_EQ(assets.LoadText("Levels/1/1"), "<l/>");
    EXPECT_EQ(h.GetEngine().GetLocalization().Get("Settings"), "From the archive");
    EXPECT_EQ(assets.Read("Sprites/big.png").Problem(), "is larger than 16777216 bytes");
    // Memory has no file to point to, so there is no local path even for an asset that can be
    // read.
    EXPECT_EQ(assets.LocalPath("Levels/1/1.xml"), std::nullopt);
}

TEST(WallClock, DatesKnowTheirDayOfYearAndWeekday) {
    struct Case {
        int year, month, day;
        int dayOfYear, weekday;
    };
    // Weekdays count from 0 for Sunday. 2024 is a leap year, so 31 December is day 366 and 1 March
    // is 31 + 29 + 1 = 61.
    const Case cases[] = {{2024, 1, 1, 1, 1}, {2024, 12, 31, 366, 2}, {2023, 12, 31, 365, 0}, {2024, 3, 1, 61, 5}};
    for (const Case& c : cases) {
        const LocalDateTime t = LocalDateTime::FromDate(c.year, c.month, c.day);
        EXPECT_EQ(t.dayOfYear, c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(t.weekday, c.weekday) << c.year << "-" << c.month << "-" << c.day;
    }
    HeadlessHarness h;
    h.Clock().SetDate(2025, 2, 1);
    EXPECT_EQ(h.GetEngine().GetWallClock().Now().dayOfYear, 32);
}

TEST(Random, ASeedGivesTheSameNumbersWithinTheirRanges) {
    Random a(7), b(7), c(8);
    std::set<int> seen;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        // The upper end of the integer range is left out: -2 to 2, the five values counted below.
        // The float range may include its upper end.
        const int x = a.Range(-2, 3);
        EXPECT_EQ(x, b.Range(-2, 3));
        differs |= x != c.Range(-2, 3);
        EXPECT_GE(x, -2);
        EXPECT_LT(x, 3);
        seen.insert(x);
        const float f = a.Range(0.5f, 1.0f);
        // These two must draw here as well; otherwise their next integers would come from another
        // place in the number stream than the first generator's.
        b.Range(0.5f, 1.0f);
        c.Range(0.5f, 1.0f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(4, 4), 4);
}

TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsInTheNextFrameInOrder) {
    HeadlessHarness h;
    std::vector<int> ran;
    std::thread worker([&h, &ran] {
        for (int i = 0; i < 100; ++i) h.GetEngine().GetMainThread().Post([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    // After the join the posts are done, yet nothing has run: posting only queues.
    EXPECT_TRUE(ran.empty());
    h.RunFrames(1);
    ASSERT_EQ(ran.size(), 100u);
    EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end()));
}

TEST(MainThreadQueue, WorkPostedWhileFramesRunIsNeitherLostNorReordered) {
    HeadlessHarness h;
    constexpr int kPosts = 20000;
    std::vector<int> ran;  // touched only by the posted work, on this thread
    std::atomic<bool> posting = true;
    std::thread worker([&h, &ran, &posting] {
        for (int i = 0; i < kPosts; ++i) h.GetEngine().GetMainThread().Post([&ran, i] { ran.push_back(i); });
        posting = false;
    });
    while (posting) h.RunFrames(1);
    worker.join();
    // The loop can end with work still queued, posted after its last frame took the queue; this
    // frame, run after the join, picks up the rest.
    h.RunFrames(1);
    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kPosts));
    EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end()));
}

}  // namespace
}  // namespace ryn

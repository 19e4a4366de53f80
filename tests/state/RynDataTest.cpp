// The shared state's reset and the preference key table, checked through a fresh store.
#include "state/FirstLaunch.h"
#include "state/RynData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "state/Config.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {
namespace {

// Every live field, so the state after Reset can be compared with the state the process started with.
struct LiveState {
    // The initialisers read RynData whenever a LiveState is made, so writing LiveState{} takes a
    // snapshot of that moment. A field added to RynData needs a member here, or the test will not
    // notice when Reset forgets it.
    std::array<int, RynData::_num_World> levelWorld = RynData::_level_World;
    bool unlockWorld = RynData::UnlockWorld;
    // The date is flattened into plain numbers with the year first, which is why the check below
    // reads index 0 for the year.
    std::array<int, 8> loadedTime = {RynData::LoadedTime.year,      RynData::LoadedTime.month,
                                     RynData::LoadedTime.day,       RynData::LoadedTime.hour,
                                     RynData::LoadedTime.minute,    RynData::LoadedTime.second,
                                     RynData::LoadedTime.dayOfYear, RynData::LoadedTime.weekday};
    THEME theme = RynData::Theme;
    int world = RynData::World, level = RynData::Level, hint = RynData::Hint, solution = RynData::Solution;
    bool touchEnabled = RynData::TouchEnabled;
    int widthMargin = RynData::Width_Margin, heightMargin = RynData::Height_Margin;
    bool paused = RynData::IsPaused, language = RynData::IsLanguage, settings = RynData::IsSettings;
    bool deadEndNote = RynData::DeadEndNoteShown, notSavingClosed = RynData::NotSavingClosed;
    bool exitDialog = RynData::IsExitDialog, hintMenu = RynData::IsHintMenu, solutionMenu = RynData::IsSolutionMenu;
    REWARD reward = RynData::Reward;
    bool rewardHandler = RynData::IsRewardAdHandler, refreshCoin = RynData::NeedResfreshCoin;
    bool resetForHint = RynData::NeedResetforHint, adClosed = RynData::IsAdClosed;
    bool colorBlind = RynData::isColorBlind, autoReset = RynData::isAutoReset, gpgs = RynData::isGPGSProcessing;
    int backBtnTime = RynData::BackBtnTime;

    // The default comparison covers each member, so one added above is compared without further
    // work.
    bool operator==(const LiveState&) const = default;
};

// Taken during static initialisation, before any test has changed anything.
const LiveState kAtStart;

// Give each field a value different from its start value. One that already matched would pass even
// if Reset left it out.
TEST(RynDataTest, ResetRestoresEveryFieldToItsStartValue) {
    RynData::_level_World[2] = 1;
    RynData::UnlockWorld = true;
    // 63 is the day of the year of 4 March 2025: 31 + 28 + 4.
    RynData::LoadedTime = LocalDateTime{2025, 3, 4, 5, 6, 7, 63, 2};
    RynData::Theme = THEME::BLACK;
    RynData::World = RynData::Level = RynData::Hint = RynData::Solution = 5;
    RynData::TouchEnabled = false;
    RynData::Width_Margin = RynData::Height_Margin = RynData::BackBtnTime = 9;
    RynData::IsPaused = RynData::IsLanguage = RynData::IsSettings = RynData::IsExitDialog = true;
    RynData::DeadEndNoteShown = RynData::NotSavingClosed = true;
    RynData::IsHintMenu = RynData::IsSolutionMenu = RynData::IsRewardAdHandler = RynData::NeedResfreshCoin = true;
    RynData::NeedResetforHint = RynData::IsAdClosed = RynData::isColorBlind = RynData::isAutoReset = true;
    RynData::isGPGSProcessing = true;
    RynData::Reward = REWARD::STARCOIN2;
    // Shows only that something changed; it does not prove that each field did.
    ASSERT_NE(LiveState{}, kAtStart);

    RynData::Reset();
    EXPECT_EQ(LiveState{}, kAtStart);
    // The comparison above would also pass if Reset and the start values were wrong in the same
    // way, so a few of the start values are pinned here.
    EXPECT_EQ(kAtStart.theme, THEME::WHITE);
    EXPECT_EQ(kAtStart.loadedTime[0], 1) << "the zero date";
    EXPECT_EQ(kAtStart.levelWorld, (std::array<int, 6>{140, 120, 120, 100, 100, 100}));
}

TEST(RynDataTest, EveryKeyIsListedOnce) {
    std::set<std::string_view> keys;
    // insert reports false for a key already in the set, so a duplicate row fails and is named.
    for (const PreferenceKey& row : RynData::PreferenceKeys()) EXPECT_TRUE(keys.insert(row.key).second) << row.key;
    // A fixed count, so adding or removing a key means changing this number too.
    EXPECT_EQ(keys.size(), 50u);
    EXPECT_NE(RynData::FindPreferenceKey("data08"), nullptr);
    // Keys are matched as exact text: "data8" must not find "data08".
    EXPECT_EQ(RynData::FindPreferenceKey("data8"), nullptr);
}

// A value the game writes itself, or passes as a default, that its own range would move is a slip
// in the table (a range left out reads every number as one end).
TEST(RynDataTest, EveryValueTheTableGivesLiesInItsKeysRange) {
    for (const PreferenceKey& row : RynData::PreferenceKeys()) {
        if (row.type != PreferenceType::Int) continue;
        // HighOf works out the upper end when asked, because some ranges follow the live level
        // counts.
        EXPECT_LT(row.range.low, RynData::HighOf(row.range)) << row.key;
        for (const PreferenceValue* value : {&row.firstLaunch, &row.readDefault, &row.otherReadDefault}) {
            if (!value->Present()) continue;
            // Some values are the day of the year, so both ends are tried, with 366 for a leap
            // year.
            for (const int day : {1, 366}) {
                const std::int32_t number = RynData::IntValue(*value, day);
                // InRange moves a number outside the range to the nearer end, so getting the same
                // number back means that it was inside.
                EXPECT_EQ(RynData::InRange(row.key, number), number) << row.key;
            }
        }
    }
}

// Gives each test an empty store of its own, bound to the real secrets, and collects the log so
// that warnings can be counted.
class FreshInstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const Config config = Config::Load(std::filesystem::path(RYN_ASSET_DIR) / "config.json");
        SecurePlayerPrefs::Use(store_, config.Secrets());
    }

    // The order of these three matters: the store is given the log's address and the log writes
    // into the lines, so each must be built after what it uses.
    std::vector<std::string> lines_;
    Log log_{[this](LogLevel, std::string_view line) { lines_.emplace_back(line); }};
    KeyValueStore store_{{}, &log_};
};

TEST_F(FreshInstallTest, BeforeStartUpEveryKeyReadsItsDefault) {
    for (const PreferenceKey& row : RynData::PreferenceKeys()) {
        // Keys without a read default have nothing to compare.
        if (!row.readDefault.Present()) continue;
        if (row.type == PreferenceType::Text) {
            EXPECT_EQ(SecurePlayerPrefs::GetString(row.key, row.readDefault.text), row.readDefault.text);
        } else {
            // -99 comes back unchanged although it lies below the ranges the tests below show, so
            // a caller's default is not moved into the range. That makes it a usable sign of an
            // absent key throughout these tests.
            EXPECT_EQ(SecurePlayerPrefs::GetInt(row.key, -99), -99) << row.key;
        }
    }
    EXPECT_EQ(RynData::IntValue(RynData::FindPreferenceKey("data0")->readDefault), 0);
    EXPECT_EQ(RynData::IntValue(RynData::FindPreferenceKey("data64")->readDefault), 100);
}

TEST_F(FreshInstallTest, FirstLaunchValuesFromTheTable) {
    // 200 is the day of the year and must reappear under the two keys that store a day.
    ASSERT_TRUE(FirstLaunch::WriteIfFirst(200));
    // data61 to data66 repeat the level counts of the six worlds, 140, 120, 120, 100, 100 and 100.
    const std::pair<std::string_view, int> expected[] = {
        {"data3", 15},
        {"data9", 1},
        {"data41", 1},
        {"data5", 1},
        {"data6", 1},
        {"dataNoti", 0},
        {"data51", 1},
        {"data56", 1},
        {"data61", 140},
        {"data62", 120},
        {"data63", 120},
        {"data64", 100},
        {"data65", 100},
        {"data66", 100},
        {"dataLaunchDay", 200},
        {"dataMoreBonusDay", 200},
        {"Zel_ClearedLevel", 1},
        {"dataLanguageSet", 0},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(SecurePlayerPrefs::GetInt(key, -99), value) << key;
    EXPECT_EQ(SecurePlayerPrefs::GetString("PlayedTime", "none"), "0");
    // These keys must stay absent. In particular data0 is not written, so WriteIfFirst does not
    // advance the launch counter itself.
    for (const char* untouched : {"data0", "InitialLoad", "AgreeTermsOfUse", "AgreePrivacyPolicy", "SelectTheme"}) {
        EXPECT_EQ(SecurePlayerPrefs::GetInt(untouched, -99), -99) << untouched;
    }
}

// A tampered or damaged launch counter reads 0 like a fresh install; only keys the store lacks may
// then receive their first-launch values.
TEST_F(FreshInstallTest, ADamagedLaunchCounterOverwritesNoStoredValue) {
    ASSERT_TRUE(FirstLaunch::WriteIfFirst(200));
    // The store's entry names cannot be looked up by preference key here, so this copy is kept to
    // find the entry of data0 by comparison.
    const auto before = store_.Entries();
    SecurePlayerPrefs::SetInt("data0", 7);
    SecurePlayerPrefs::SetInt("data3", 230);
    SecurePlayerPrefs::SetInt("data51", 37);
    SecurePlayerPrefs::DeleteKey("data62");
    // data3 and data51 had entries already, so data0's is the only name that was not there before.
    // Setting another new key above would damage that one as well.
    for (const auto& [name, value] : store_.Entries()) {
        if (!before.contains(name)) store_.Set(name, value.substr(0, value.size() / 2));  // damage "data0"
    }
    // Confirms that half a value is rejected and reads as the default; without this the rest would
    // prove nothing.
    ASSERT_EQ(SecurePlayerPrefs::GetInt("data0", 0), 0);

    // A different day from the first call, so a launch day written over would read 201 and not
    // 200.
    EXPECT_TRUE(FirstLaunch::WriteIfFirst(201));
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data3", -99), 230);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data51", -99), 37);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("dataLaunchDay", -99), 200);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data62", -99), 120) << "a missing key still gets its value";
}

// Numbers from an older game, another device's cloud copy or a damaged write must neither overflow a
// sum nor point past the levels; numbers the game's rules give a meaning of their own stay.
TEST_F(FreshInstallTest, StoredNumbersOutsideTheirRangeReadAsTheNearerEnd) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::string_view key;
        std::int32_t stored, read;
    };
    // Progress may stand one past a world's last level, hence 140 + 1 = 141 for data51 and 100 + 1
    // = 101 for data56, while 121 in data53 is still within 120 + 1. The rows for data41, data9
    // and data5 hold special numbers that must come back untouched, and an unknown key has no
    // range at all. The last row must be one that logs nothing, because a check after the loop
    // expects no lines.
    const Case cases[] = {
        {"data51", kMost, 141},
        {"data56", kMost, 101},
        {"data52", 0, 1},
        {"data53", kLeast, 1},
        {"data53", 121, 121},
        {"Zel_ClearedLevel", kMost, 21},
        {"Zel_ClearedLevel", 0, 1},
        {"data3", -2, 0},
        {"data3", kMost, RynData::MaxStarCoins},
        {"data4", 9, 4},
        {"data10", 7, 6},
        {"data10", 0, 1},
        {"data21", kMost, 6999},
        {"data22", -1, 0},
        {"data61", kMost, 999},
        {"dataLaunchDay", 400, 366},
        {"data0", -3, 0},
        {"AgreeTermsOfUse", 5, 1},
        {"Zel_GetStar10", -1, 0},
        {"data41", 5, 5},
        {"data9", 2, 2},
        {"data5", 7, 7},
        {"not a key", kLeast, kLeast},
    };
    for (const Case& c : cases) {
        lines_.clear();
        SecurePlayerPrefs::SetInt(c.key, c.stored);
        EXPECT_EQ(SecurePlayerPrefs::GetInt(c.key, -99), c.read) << c.key << " holding " << c.stored;
        // One line when the number was moved and none when it was not. The lines are cleared
        // before the write, so a message from SetInt would be counted as well.
        EXPECT_EQ(lines_.size(), c.read == c.stored ? 0u : 1u) << c.key << " holding " << c.stored;
    }
    ASSERT_EQ(lines_.size(), 0u);
    SecurePlayerPrefs::SetInt("data51", kMost);
    SecurePlayerPrefs::GetInt("data51", 1);
    ASSERT_EQ(lines_.size(), 1u);
    // The message quotes the number as stored, so SetInt keeps what it is given and only the read
    // moves it.
    EXPECT_EQ(lines_[0], "preference data51 holds 2147483647, outside its range; read as 141");

    RynData::_level_World[0] = 150;  // a release that adds levels to world 1
    // The upper end is worked out from the live level count: 150 + 1 = 151 where it was 141.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("data51", 1), 151);
    // The level table is static, so later tests would see 150 levels if it were not put back.
    RynData::Reset();
}

TEST_F(FreshInstallTest, LevelCountsFollowTheLiveTable) {
    RynData::_level_World[0] = 150;  // a release that adds levels to world 1
    // The table refers to the level count and holds no copy of it, so the first-launch value reads
    // 150 and not 140.
    EXPECT_EQ(RynData::IntValue(RynData::FindPreferenceKey("data61")->firstLaunch), 150);
    RynData::Reset();
}

}  // namespace
}  // namespace ryn

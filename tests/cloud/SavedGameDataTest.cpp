// The cloud record's text form and the played-time text.
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "cloud/PlayedTime.h"
#include "cloud/SavedGameData.h"

namespace ryn {
namespace {

TEST(SavedGameDataTest, WritesCompactJsonInTheRecordsOrderAndSpelling) {
    // The whole text is compared, so a member added, moved or respelled in the record fails here.
    // Members left unset still appear with their defaults, such as FbRequest 0 and
    // Zel_ClearedLevel 1.
    SavedGameData record;
    record.Version = "0.1";
    record.SetProgress({5, 2, 1, 1, 1, 101});
    record.NumStarcoin = 17;
    record.IsAds = 1;
    record.ReviewReuqest = 1;
    // The ledger is written in key order, d1 before first, although first was paid first. Its
    // balance, 15 + 4 - 2, is the 17 put in NumStarcoin above.
    record.Coins.PayOnce("first", 15);
    record.Coins.Earn("d1", 4);
    record.Coins.Spend("d1", 2);
    EXPECT_EQ(record.ToJson(),
              R"({"Version":"0.1","ClearedLevelWorld1":5,"ClearedLevelWorld2":2,"ClearedLevelWorld3":1,)"
              R"("ClearedLevelWorld4":1,"ClearedLevelWorld5":1,"ClearedLevelWorld6":101,"NumStarcoin":17,"IsAds":1,)"
              R"("FbRequest":0,"ReviewReuqest":1,"Zel_ClearedLevel":1,"Zel_GetStar10":0,"Zel_GetStar20":0,)"
              R"("Coins":{"d1":[4,2],"first":[15,0]},"Daily":{},"Tally":{}})");
    EXPECT_EQ(SavedGameData::FromJson(record.ToJson()), record);
}

TEST(SavedGameDataTest, EveryValueReadIsBroughtIntoItsRange) {
    std::size_t skipped = 0;
    // Numbers outside a member's range are moved to its nearest end, while a ledger entry of the
    // wrong shape is dropped and counted. The three dropped are ../x for its key, neg for its
    // negative total and short for its single number. The entry huge is kept, cut down to the
    // largest total.
    const auto record = SavedGameData::FromJson(
        R"({"ClearedLevelWorld1":2147483647,"ClearedLevelWorld2":2147483647,"ClearedLevelWorld3":-7,)"
        R"("NumStarcoin":-5,"FbRequest":7,"Zel_ClearedLevel":999,"Zel_GetStar20":-1,)"
        R"("Coins":{"ok":[3,1],"../x":[1,0],"neg":[-1,0],"short":[1],"huge":[18446744073709551615,0]}})",
        &skipped);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Progress(), (std::array<int, 6>{141, 121, 1, 1, 1, 1}));
    EXPECT_EQ(record->NumStarcoin, 0);
    EXPECT_EQ(record->FbRequest, 1);
    EXPECT_EQ(record->Zel_ClearedLevel, 21);
    EXPECT_EQ(record->Zel_GetStar20, 0);
    EXPECT_EQ(skipped, 3u);
    EXPECT_EQ(record->Coins.Entries().at("ok"), (CoinTotals{3, 1}));
    EXPECT_EQ(record->Coins.Entries().at("huge").earned, CoinLedger::kMaxTotal);
    // The entry ok adds only 2, but huge alone takes the sum up to the cap.
    EXPECT_EQ(record->Coins.Balance(), CoinLedger::kMaxBalance);

    // Without a Coins member the ledger is built from NumStarcoin, so the 40 coins stay spendable.
    const auto zero = SavedGameData::FromJson(R"({"Zel_ClearedLevel":0,"NumStarcoin":40})");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->Zel_ClearedLevel, 1) << "0 means none cleared";
    EXPECT_EQ(zero->Coins.Balance(), 40) << "a record from before the ledger keeps its balance";
}

TEST(SavedGameDataTest, ReadingTakesDefaultsAndIgnoresStrangers) {
    // A value that is no 32-bit integer gives the member's default and is not clamped: 4294967296
    // leaves Zel_GetStar10 at 0, whereas the 7 for FbRequest in the test above became 1.
    const auto record = SavedGameData::FromJson(
        R"({"ClearedLevelWorld2": 7, "NumStarcoin": "9", "Zel_GetStar10": 4294967296, "Extra": [1, 2], "IsAds": 1})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Version, "0");
    EXPECT_EQ(record->Progress(), (std::array<int, 6>{1, 7, 1, 1, 1, 1}));
    EXPECT_EQ(record->NumStarcoin, 0) << "text is not an integer";
    EXPECT_EQ(record->Zel_GetStar10, 0) << "beyond 32 bits";
    EXPECT_EQ(record->Zel_ClearedLevel, 1);
    EXPECT_EQ(record->IsAds, 1);

    // Here the text as a whole is refused: nothing at all, a root that is no object, JSON cut
    // short, and a byte that cannot occur in UTF-8.
    for (const char* broken : {"", "[]", "{\"a\":", "\"text\"", "{\"Version\":\"\xff\"}"}) {
        EXPECT_FALSE(SavedGameData::FromJson(broken)) << broken;
    }
}

TEST(PlayedTimeTest, TextRoundTripsInTheCLocaleWhateverTheDevicesLocale) {
    // The text counts milliseconds and a tick is a ten-thousandth of one, so 1234.5 is 12,345,000
    // ticks.
    struct Case {
        const char* text;
        std::int64_t ticks;
        const char* written;
    };
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const Case cases[] = {
        {"0", 0, "0"},
        {"1234", 12'340'000, "1234"},
        {"1234.5", 12'345'000, "1234.5"},
        {"0.0001", 1, "0.0001"},
        {"1.00005", 10'000, "1"},  // finer than a tick is dropped
        {"922337203685477.5807", max, "922337203685477.5807"},
        {"99999999999999999999", max, "922337203685477.5807"},  // saturates
        {"1,5", 0, "0"},                                        // a decimal comma is not ours
        {"-5", 0, "0"},
        {"abc", 0, "0"},
        {"", 0, "0"},
        {"1e5", 0, "0"},
    };
    // A locale with a decimal comma, when the machine has one, must change nothing.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    // When the locale is not installed, setlocale changes nothing and the cases run in the current
    // one.
    for (const Case& c : cases) {
        EXPECT_EQ(PlayedTime::Parse(c.text).count(), c.ticks) << c.text;
        EXPECT_EQ(PlayedTime::Format(PlayedTime::Parse(c.text)), c.written) << c.text;
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST(PlayedTimeTest, AddingSaturatesAndAClockGoingBackAddsNothing) {
    // A plain addition of one tick to this value would overflow a signed integer.
    constexpr PlayedDuration max{std::numeric_limits<std::int64_t>::max()};
    EXPECT_EQ(PlayedTime::SaturatingAdd(max, PlayedDuration(1)), max);
    EXPECT_EQ(PlayedTime::SaturatingAdd(PlayedDuration(2), PlayedDuration(3)), PlayedDuration(5));
    const auto then = LocalDateTime::FromDate(2026, 12, 31, 23, 59, 30);
    const auto now = LocalDateTime::FromDate(2027, 1, 1, 0, 0, 45);
    // 30 seconds up to midnight and 45 after it, across the change of year.
    EXPECT_EQ(PlayedTime::Between(then, now), std::chrono::seconds(75));
    EXPECT_EQ(PlayedTime::Between(now, then), PlayedDuration(0));
}

}  // namespace
}  // namespace ryn

// The daily record's streaks and rewards at the calendar's edges, under a clock that moves, and
// over two devices' records merged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coins/CoinLedger.h"
#include "daily/DailyRecord.h"
#include "daily/DailyRewards.h"

namespace ryn::daily {
namespace {

Day D(const char* text) { return *ParseDay(text); }

DayResult OnTime(int seconds = 60) { return {seconds, 0, false, true}; }
DayResult Late(int seconds = 60) { return {seconds, 0, false, false}; }

DailyRecord Solved(const std::vector<const char*>& days) {
    DailyRecord record;
    for (const char* day : days) record.AddClear(D(day), OnTime());
    return record;
}

int TotalOwed(const DailyRecord& record) {
    int total = 0;
    for (const auto& [entry, coins] : CoinsOwed(record)) total += coins;
    return total;
}

TEST(DailyRecordTest, StreaksRunAcrossMonthYearAndLeapDayEnds) {
    struct Case {
        std::vector<const char*> days;
        const char* today;
        int streak;
    };
    const Case cases[] = {
        {{"2027-01-30", "2027-01-31", "2027-02-01"}, "2027-02-01", 3},
        {{"2027-12-30", "2027-12-31", "2028-01-01"}, "2028-01-01", 3},
        {{"2028-02-28", "2028-02-29", "2028-03-01"}, "2028-03-01", 3},
        {{"2027-02-28", "2027-03-01"}, "2027-03-01", 2},  // no 29th that year
        {{"2027-02-27", "2027-02-28"}, "2027-03-01", 2},  // today not solved yet: still alive
        {{"2027-02-27", "2027-02-28"}, "2027-03-02", 0},  // a day missed
        {{"2028-02-28", "2028-03-01"}, "2028-03-01", 1},  // the leap day missed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        EXPECT_EQ(Solved(c.days).CurrentStreak(D(c.today)), c.streak);
    }
    EXPECT_EQ(Solved({"2027-01-01", "2027-01-02", "2027-01-05", "2027-01-06", "2027-01-07"}).BestStreak(), 3);
}

TEST(DailyRecordTest, ALateDayKeepsItsTimeButGivesNoStreakAndNoCoin) {
    DailyRecord record = Solved({"2027-03-01", "2027-03-03"});
    record.AddClear(D("2027-03-02"), Late(30));
    EXPECT_TRUE(record.Solved(D("2027-03-02")));
    EXPECT_EQ(record.CurrentStreak(D("2027-03-03")), 1);
    EXPECT_EQ(TotalOwed(record), 2);
    // Solved on its own day on another device: the merge gives the credit and keeps the faster time.
    DailyRecord other;
    other.AddClear(D("2027-03-02"), OnTime(90));
    record.Merge(other);
    EXPECT_EQ(*record.ResultOf(D("2027-03-02")), (DayResult{30, 0, false, true}));
    EXPECT_EQ(record.CurrentStreak(D("2027-03-03")), 3);
}

TEST(DailyRecordTest, SevenDaysInARowPayThreeMoreEachWeek) {
    std::vector<const char*> days{"2027-12-26", "2027-12-27", "2027-12-28", "2027-12-29",
                                  "2027-12-30", "2027-12-31", "2028-01-01"};
    const DailyRecord week = Solved(days);
    EXPECT_EQ(CoinsOfDay(week, D("2028-01-01")), kDailyClearCoins + kStreakCoins);
    EXPECT_EQ(CoinsOwed(week).at("daily-2027-12"), 6);
    EXPECT_EQ(CoinsOwed(week).at("daily-2028-01"), 4);
    days.insert(days.end(),
                {"2028-01-02", "2028-01-03", "2028-01-04", "2028-01-05", "2028-01-06", "2028-01-07", "2028-01-08"});
    EXPECT_EQ(TotalOwed(Solved(days)), 14 + 2 * kStreakCoins);
}

// The clock moved back a day, then forward again; a time zone change that shows the same date
// twice, or skips to the next: each day is one entry and pays once.
TEST(DailyRecordTest, ADayPaysOnceWhateverTheClockDoes) {
    DailyRecord record;
    record.AddClear(D("2027-06-10"), OnTime(100));
    record.AddClear(D("2027-06-09"), OnTime(100));  // the clock set back: yesterday believed today
    EXPECT_EQ(record.CurrentStreak(D("2027-06-09")), 1) << "a day after the believed today does not count";
    record.AddClear(D("2027-06-10"), OnTime(80));   // forward again, solved again
    record.AddClear(D("2027-06-10"), OnTime(120));  // the same date again in a zone to the west
    EXPECT_EQ(record.ResultOf(D("2027-06-10"))->seconds, 80);
    EXPECT_EQ(record.CurrentStreak(D("2027-06-10")), 2);
    EXPECT_EQ(TotalOwed(record), 2);
    record.AddClear(D("2027-06-11"), OnTime());  // a zone to the east: past midnight at once
    EXPECT_EQ(record.CurrentStreak(D("2027-06-11")), 3);
    EXPECT_EQ(TotalOwed(record), 3);
}

TEST(DailyRecordTest, TwoDevicesSolvingTheSameDayPayOnceAndKeepTheBetterTime) {
    DailyRecord phone;
    DailyRecord tablet;
    phone.AddClear(D("2027-01-31"), {75, 3, false, true});
    tablet.AddClear(D("2027-01-31"), {75, 1, true, true});
    tablet.AddClear(D("2027-02-01"), OnTime(40));
    CoinLedger phoneCoins;
    CoinLedger tabletCoins;
    for (const auto& [entry, coins] : CoinsOwed(phone)) phoneCoins.PayOnce(entry, coins);
    for (const auto& [entry, coins] : CoinsOwed(tablet)) tabletCoins.PayOnce(entry, coins);
    DailyRecord merged = phone;
    merged.Merge(tablet);
    DailyRecord other = tablet;
    other.Merge(phone);
    EXPECT_EQ(merged, other);
    EXPECT_EQ(*merged.ResultOf(D("2027-01-31")), (DayResult{75, 1, true, true}));
    phoneCoins.Merge(tabletCoins);
    EXPECT_EQ(phoneCoins.Balance(), 2);
    EXPECT_EQ(TotalOwed(merged), 2);
}

TEST(DailyRecordTest, TextRoundTripsAndADamagedDayIsLeftOut) {
    DailyRecord record = Solved({"2028-02-29"});
    record.AddClear(D("2028-03-01"), {DayResult::kMaxSeconds + 5, -3, true, false});
    std::size_t skipped = 9;
    EXPECT_EQ(DailyRecord::FromText(record.ToText(), skipped), record);
    EXPECT_EQ(skipped, 0u);
    EXPECT_EQ(record.ResultOf(D("2028-03-01"))->seconds, DayResult::kMaxSeconds);
    const auto read = DailyRecord::FromText(
        R"({"2027-01-02":[5,0,0,1],"2027-02-30":[5,0,0,1],"x":[1],"2027-01-03":[-1,0,0,1],"2027-01-04":[5,0,2,1]})",
        skipped);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SolvedDays(), std::vector<Day>{D("2027-01-02")});
    EXPECT_EQ(skipped, 4u);
    EXPECT_FALSE(DailyRecord::FromText("[1,2]", skipped));
    EXPECT_FALSE(DailyRecord::FromText("{broken", skipped));
}

TEST(DailyRecordTest, FastestTimesComeFastestFirst) {
    DailyRecord record;
    record.AddClear(D("2027-01-01"), OnTime(90));
    record.AddClear(D("2027-01-02"), Late(30));
    record.AddClear(D("2027-01-03"), OnTime(60));
    record.AddClear(D("2027-01-04"), OnTime(30));
    const std::vector<DayTime> fastest = record.FastestTimes(3);
    ASSERT_EQ(fastest.size(), 3u);
    EXPECT_EQ(fastest[0].day, D("2027-01-02"));
    EXPECT_EQ(fastest[1].day, D("2027-01-04"));
    EXPECT_EQ(fastest[2].day, D("2027-01-03"));
}

}  // namespace
}  // namespace ryn::daily

// The daily record in the secure store: a clear pays its coin once however often the day is
// solved, the seventh day in a row pays the streak's coins, and a record that cannot be read is
// kept aside rather than written over.
#include <gtest/gtest.h>

#include "CloudFixture.h"
#include "cloud/DailyStore.h"
#include "coins/StarCoins.h"
#include "daily/DailyRewards.h"

namespace ryn {
namespace {

using daily::Day;

class DailyStoreTest : public CloudFixture {
protected:
    DailyClearOutcome Solve(const char* day, int seconds, const char* today = nullptr) {
        const Day d = *daily::ParseDay(day);
        return DailyStore::RecordClear(d, {seconds, 0, false, today == nullptr}, today ? *daily::ParseDay(today) : d,
                                       harness_->GetEngine().GetLog());
    }
};

TEST_F(DailyStoreTest, ADayPaysOnceAndTheSeventhInARowPaysTheStreak) {
    const int start = StarCoins::Balance();
    EXPECT_EQ(Solve("2027-02-23", 90).coins, daily::kDailyClearCoins);
    const DailyClearOutcome again = Solve("2027-02-23", 50);
    EXPECT_EQ(again.coins, 0);
    EXPECT_TRUE(again.newBest);
    EXPECT_FALSE(Solve("2027-02-23", 70).newBest);
    for (const char* day : {"2027-02-24", "2027-02-25", "2027-02-26", "2027-02-27", "2027-02-28"}) Solve(day, 60);
    const DailyClearOutcome seventh = Solve("2027-03-01", 60);
    EXPECT_EQ(seventh.streak, daily::kStreakDays);
    EXPECT_EQ(seventh.coins, daily::kDailyClearCoins + daily::kStreakCoins);
    EXPECT_EQ(Solve("2027-02-10", 60, "2027-03-01").coins, 0) << "a late day pays nothing";
    EXPECT_EQ(StarCoins::Balance(), start + 7 * daily::kDailyClearCoins + daily::kStreakCoins);
    EXPECT_EQ(DailyStore::Load(harness_->GetEngine().GetLog()).ResultOf(*daily::ParseDay("2027-02-23"))->seconds, 50);
}

TEST_F(DailyStoreTest, ADamagedRecordIsKeptAsideAndTheGameGoesOn) {
    SecurePlayerPrefs::SetString(RynData::dataDailyRecord, "{not json");
    EXPECT_EQ(Solve("2027-05-05", 30).streak, 1);
    EXPECT_EQ(SecurePlayerPrefs::GetString(RynData::dataDailyRecordDamaged, ""), "{not json");
    EXPECT_TRUE(DailyStore::Stored().Solved(*daily::ParseDay("2027-05-05")));
}

}  // namespace
}  // namespace ryn

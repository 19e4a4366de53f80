// What the daily record pays in star coins: 1 for each day solved on time, and 3 more for each day
// that completes 7 days in a row (the 7th, the 14th, ...). The coins are once-only payments in the
// coin ledger, one entry per calendar month ("daily-YYYY-MM") holding everything that month's days
// owe: the amounts follow from the record alone, so a day pays once whatever the clock does, and
// two devices that solved the same day (or merged their records) owe the same amount, which the
// ledger counts once. A month per entry keeps the ledger within its entry limit for decades.
#pragma once

#include <map>
#include <string>

#include "daily/DailyRecord.h"

namespace ryn::daily {

inline constexpr int kDailyClearCoins = 1;
inline constexpr int kStreakDays = 7;
inline constexpr int kStreakCoins = 3;

// The coins one day adds to what the record owes (nothing for a day not solved on time).
int CoinsOfDay(const DailyRecord& record, Day day);

// The ledger entry of a day's month.
std::string RewardEntryOf(Day day);

// Every month's entry and the coins its days owe.
std::map<std::string, int> CoinsOwed(const DailyRecord& record);

}  // namespace ryn::daily

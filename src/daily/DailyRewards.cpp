// Coins per day and per month.
#include "daily/DailyRewards.h"

namespace ryn::daily {

int CoinsOfDay(const DailyRecord& record, Day day) {
    const int run = record.RunEndingAt(day);
    // Needed before the remainder test, since 0 % 7 is also 0 and would pay the bonus. A run of 8
    // pays 1, a run of 14 pays 4.
    if (run == 0) return 0;
    return kDailyClearCoins + (run % kStreakDays == 0 ? kStreakCoins : 0);
}

std::string RewardEntryOf(Day day) { return "daily-" + DayText(day).substr(0, 7); }

std::map<std::string, int> CoinsOwed(const DailyRecord& record) {
    std::map<std::string, int> owed;
    for (const auto& [day, result] : record.Days()) {
        // Days that owe nothing are left out, so no month gets an entry of 0.
        if (const int coins = CoinsOfDay(record, day); coins > 0) owed[RewardEntryOf(day)] += coins;
    }
    return owed;
}

}  // namespace ryn::daily

// The daily record in the secure store ("dataDailyRecord") and the coins it pays. A clear is added
// to the stored record, and the record's monthly reward entries (DailyRewards) are paid into the
// coin ledger as once-only payments, so what a day pays never depends on the clock or on how many
// devices solved it. A stored record that cannot be read is kept aside ("dataDailyRecordDamaged",
// the log says so) and the game goes on from an empty one: nothing stored is lost.
#pragma once

#include "coins/CoinLedger.h"
#include "daily/DailyRecord.h"

namespace ryn {

class Log;

struct DailyClearOutcome {
    int coins = 0;         // paid by this clear
    int streak = 0;        // the current streak after it
    bool newBest = false;  // faster than the day's time kept before, or the day's first clear
};

struct DailyStore final {
    DailyStore() = delete;

    // The stored record; a damaged one is set aside (logged) and an empty record returned.
    static daily::DailyRecord Load(const Log& log);
    // The stored record as it reads, without setting anything aside (an unreadable one reads empty).
    static daily::DailyRecord Stored();
    static void Store(const daily::DailyRecord& record);

    // Adds the clear of `day` (`today` is the day the game believes it is) and pays what it owes.
    static DailyClearOutcome RecordClear(daily::Day day, const daily::DayResult& result, daily::Day today,
                                         const Log& log);

    // Every reward entry the record owes, paid into `ledger` (a payment already there stays as it is).
    static void PayOwed(const daily::DailyRecord& record, CoinLedger& ledger);
};

}  // namespace ryn

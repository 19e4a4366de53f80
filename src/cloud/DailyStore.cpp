// Reading, writing and paying the daily record.
#include "cloud/DailyStore.h"

#include <string>

#include "coins/StarCoins.h"
#include "daily/DailyRewards.h"
#include "engine/Log.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

// Moves the daily record between the secure store and its callers, and turns solved days into
// coins. RecordClear loads the record, adds the clear and stores it, then pays into a copy of the
// coin ledger that is merged back. PayOwed offers each owed entry again on every call and relies
// on PayOnce to leave paid ones alone, so CloudMerge can run it on merged days too.
daily::DailyRecord DailyStore::Load(const Log& log) {
    const std::string text = SecurePlayerPrefs::GetString(RynData::dataDailyRecord, "");
    if (text.empty()) return {};
    std::size_t skipped = 0;
    std::optional<daily::DailyRecord> record = daily::DailyRecord::FromText(text, skipped);
    if (!record) {
        log.Warning("The daily record could not be read; it is kept aside as dataDailyRecordDamaged");
        // Copied before the delete, so the unreadable text is under at least one of the two keys
        // at every moment.
        SecurePlayerPrefs::SetString(RynData::dataDailyRecordDamaged, text);
        SecurePlayerPrefs::DeleteKey(RynData::dataDailyRecord);
        return {};
    }
    if (skipped > 0)
        log.Warning("The daily record has " + std::to_string(skipped) + " unreadable days; they are left out");
    return *record;
}

daily::DailyRecord DailyStore::Stored() {
    std::size_t skipped = 0;
    return daily::DailyRecord::FromText(SecurePlayerPrefs::GetString(RynData::dataDailyRecord, ""), skipped)
        .value_or(daily::DailyRecord{});
}

void DailyStore::Store(const daily::DailyRecord& record) {
    SecurePlayerPrefs::SetString(RynData::dataDailyRecord, record.ToText());
}

DailyClearOutcome DailyStore::RecordClear(daily::Day day, const daily::DayResult& result, daily::Day today,
                                          const Log& log) {
    daily::DailyRecord record = Load(log);
    const daily::DayResult* before = record.ResultOf(day);
    DailyClearOutcome outcome;
    // Decided before AddClear, which may change the result kept for the day. An equal time is no
    // new best: 90 seconds after 90 gives false.
    outcome.newBest = before == nullptr || result.seconds < before->seconds;
    record.AddClear(day, result);
    Store(record);
    const std::int32_t balanceBefore = StarCoins::Balance();
    CoinLedger ledger = StarCoins::Ledger();
    PayOwed(record, ledger);
    StarCoins::Merge(ledger);
    // Measured as a difference of balances, so entries paid by an earlier clear add nothing here.
    outcome.coins = StarCoins::Balance() - balanceBefore;
    outcome.streak = record.CurrentStreak(today);
    return outcome;
}

void DailyStore::PayOwed(const daily::DailyRecord& record, CoinLedger& ledger) {
    for (const auto& [entry, coins] : daily::CoinsOwed(record)) ledger.PayOnce(entry, coins);
}

}  // namespace ryn

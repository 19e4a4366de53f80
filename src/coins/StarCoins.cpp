// The balance rules over the secure store's coin ledger.
#include "coins/StarCoins.h"

#include <array>
#include <cstdio>
#include <random>

#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

namespace {

constexpr std::size_t kDeviceIdLength = 32;  // hex digits of 128 random bits

std::int32_t FirstLaunchCoins() {
    const PreferenceKey* row = RynData::FindPreferenceKey(RynData::dataNumCoin);
    return row ? row->firstLaunch.number : 0;
}

// True when "data3" holds a value that reads back, not a default standing in for a missing or
// damaged one: two different defaults cannot both come back.
std::optional<std::int32_t> StoredBalance() {
    // A missing value answers -1 and then -2, so nothing is returned. A stored -1 answers -1 both
    // times and is returned as it is; FromBalance later raises it to 0.
    const std::int32_t a = SecurePlayerPrefs::GetInt(RynData::dataNumCoin, -1);
    if (a != -1 || SecurePlayerPrefs::GetInt(RynData::dataNumCoin, -2) != -2) return a;
    return std::nullopt;
}

void Store(const CoinLedger& ledger) {
    // The text is what counts: Ledger() turns to the balance below only when the text cannot be
    // parsed.
    SecurePlayerPrefs::SetString(RynData::dataCoinLedger, ledger.ToText());
    SecurePlayerPrefs::SetInt(RynData::dataNumCoin, ledger.Balance());
}

std::string NewDeviceId() {
    std::random_device source;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        std::array<char, 9> word{};
        // The zero padding keeps each word at eight digits. Without it an id could fall short of
        // kDeviceIdLength, and DeviceId() would replace it on the next call. The ninth char holds
        // the terminator.
        std::snprintf(word.data(), word.size(), "%08x", static_cast<unsigned>(source()));
        id += word.data();
    }
    return id;
}

}  // namespace

CoinLedger StarCoins::Ledger() {
    std::size_t skipped = 0;
    if (auto ledger = CoinLedger::FromText(SecurePlayerPrefs::GetString(RynData::dataCoinLedger, ""), skipped)) {
        return *ledger;
    }
    // With no readable balance either, the ledger starts from 0: the entry has the first-launch
    // coins both earned and spent, so this path grants none.
    return CoinLedger::FromBalance(StoredBalance().value_or(0), FirstLaunchCoins());
}

std::int32_t StarCoins::Balance(std::int32_t readDefault) {
    if (!SecurePlayerPrefs::HasKey(RynData::dataCoinLedger) && !StoredBalance()) return readDefault;
    return Ledger().Balance();
}

std::string StarCoins::DeviceId() {
    std::string id = SecurePlayerPrefs::GetString(RynData::dataDeviceId, "");
    // An id that fails this test is replaced, and the device goes on under a new entry. Totals
    // under the old name stay in the ledger and still count.
    if (id.size() == kDeviceIdLength && CoinLedger::IsValidName(id)) return id;
    id = NewDeviceId();
    SecurePlayerPrefs::SetString(RynData::dataDeviceId, id);
    return id;
}

std::string_view StarCoins::OnceOnlyEntry(CoinGain gain) {
    switch (gain) {
        case CoinGain::SocialPageRequest: return "social";
        case CoinGain::BlockLevel10: return "block10";
        case CoinGain::BlockLevel20: return "block20";
        default: return {};
    }
}

std::int32_t StarCoins::Earn(CoinGain gain) {
    CoinLedger ledger = Ledger();
    if (const std::string_view once = OnceOnlyEntry(gain); !once.empty()) {
        ledger.PayOnce(once, Amount(gain));
    } else {
        ledger.Earn(DeviceId(), Amount(gain));
    }
    Store(ledger);
    return ledger.Balance();
}

std::optional<std::int32_t> StarCoins::Spend(CoinPrice price) {
    CoinLedger ledger = Ledger();
    // The price is checked against the balance of all entries, not just this device's own, so
    // coins earned on another phone can be spent here. A refusal returns before anything is
    // stored.
    if (ledger.Balance() < Price(price)) return std::nullopt;
    ledger.Spend(DeviceId(), Price(price));
    Store(ledger);
    return ledger.Balance();
}

std::int32_t StarCoins::Merge(const CoinLedger& other) {
    CoinLedger ledger = Ledger();
    // The balance can fall here: if both sides hold {10, 0} for an entry but the other has since
    // spent 3, the merge gives {10, 3}, which is 7.
    ledger.Merge(other);
    Store(ledger);
    return ledger.Balance();
}

}  // namespace ryn

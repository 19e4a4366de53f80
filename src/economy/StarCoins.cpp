// The balance rules over the secure store.
#include "economy/StarCoins.h"

#include <limits>

#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

// Reads and writes one stored number, with no cached copy, so every change starts from the current
// balance.
std::int32_t StarCoins::Balance(std::int32_t readDefault) {
    return SecurePlayerPrefs::GetInt(RynData::dataNumCoin, readDefault);
}

std::int32_t StarCoins::Earn(CoinGain gain) {
    // Added in 64 bits to avoid overflow: 2147483646 plus 5 is cut to 2147483647.
    const std::int64_t sum = std::int64_t{Balance()} + Amount(gain);
    const auto balance =
        static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    SecurePlayerPrefs::SetInt(RynData::dataNumCoin, balance);
    return balance;
}

std::optional<std::int32_t> StarCoins::Spend(CoinPrice price) {
    const std::int32_t balance = Balance();
    // An exact balance is enough: 3 coins buy a solution and return 0, which differs from nullopt.
    if (balance < Price(price)) return std::nullopt;
    SecurePlayerPrefs::SetInt(RynData::dataNumCoin, balance - Price(price));
    return balance - Price(price);
}

void StarCoins::Restore(std::int32_t count) { SecurePlayerPrefs::SetInt(RynData::dataNumCoin, count); }

}  // namespace ryn

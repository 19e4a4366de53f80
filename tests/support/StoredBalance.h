// Sets the star-coin balance as a store from before the coin ledger kept it: "data3" alone, from
// which the game starts its ledger at the next change.
#pragma once

#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"

namespace ryn {

inline void SetStoredBalance(int coins) {
    SecurePlayerPrefs::DeleteKey(RynData::dataCoinLedger);
    SecurePlayerPrefs::SetInt(RynData::dataNumCoin, coins);
}

}  // namespace ryn

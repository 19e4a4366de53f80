// The star-coin balance and every change the game makes to it, in one table. The coins live in the
// secure store as a ledger of totals per device (CoinLedger, under "dataCoinLedger"), which the cloud
// save merges across the player's devices; "data3" mirrors the ledger's balance after every change,
// so every reader of "data3" sees what Balance() says. A store from before the ledger (or one whose
// ledger is damaged) starts one from "data3". Nothing else in the game writes "data3" (the first
// launch writes its table value with every other key).
//
// No engine here: the rules are plain functions over the store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "coins/CoinLedger.h"

namespace ryn {

// Ways of earning coins, each with its fixed amount.
enum class CoinGain {
    DailyBonus,         // +1, once a calendar day
    MoreGamesBonus,     // +2, once a day after opening the maker's page
    SocialPageRequest,  // +5, once, from world progress 46
    RewardedVideo,      // +3, a coin video watched on the results panel or during play
    FifthNewClear,      // +1, every fifth line level cleared for the first time
    BlockLevel10,       // +5, once, the first clear of block level 10
    BlockLevel20,       // +5, once, the first clear of block level 20
};

// Ways of spending coins, each with its price.
enum class CoinPrice {
    Hint,      // 1
    Solution,  // 3
};

struct StarCoins final {
    StarCoins() = delete;

    static constexpr std::int32_t Amount(CoinGain gain) {
        switch (gain) {
            case CoinGain::DailyBonus: return 1;
            case CoinGain::MoreGamesBonus: return 2;
            case CoinGain::SocialPageRequest: return 5;
            case CoinGain::RewardedVideo: return 3;
            case CoinGain::FifthNewClear: return 1;
            case CoinGain::BlockLevel10: return 5;
            case CoinGain::BlockLevel20: return 5;
        }
        return 0;
    }
    static constexpr std::int32_t Price(CoinPrice price) { return price == CoinPrice::Hint ? 1 : 3; }

    // The stored balance; `readDefault` when it is missing or unreadable.
    static std::int32_t Balance(std::int32_t readDefault = 0);
    // Adds the gain's amount (the balance stops at the largest 32-bit value); returns the new balance.
    static std::int32_t Earn(CoinGain gain);
    // Takes the price if the balance covers it and returns the new balance; otherwise nothing changes.
    static std::optional<std::int32_t> Spend(CoinPrice price);

    // The stored ledger, or one started from "data3" where there is none.
    static CoinLedger Ledger();
    // Takes in what another device's ledger knows; returns the new balance.
    static std::int32_t Merge(const CoinLedger& other);
    // This device's name in the ledger: made once, kept under "dataDeviceId".
    static std::string DeviceId();
    // The entry of a gain the player has only once; empty for gains that repeat.
    static std::string_view OnceOnlyEntry(CoinGain gain);
};

}  // namespace ryn

// The star-coin balance as a sum over devices, so that a player's phones can be merged in any order,
// any number of times, without losing a coin earned or returning a coin spent.
//
// Each entry keeps running totals of coins earned and spent. A device writes only its own entry,
// named by its device id; a payment the player may have only once (the first-launch coins, a one-time
// reward) is an entry of its own, named for the payment, so two devices that both paid it count it
// once. Merging takes the larger of each total, entry by entry. The balance is everything earned less
// everything spent, shown between 0 and kMaxBalance.
//
// Engine-free: plain values and JSON.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "state/RynData.h"

namespace ryn {

struct CoinTotals {
    std::int64_t earned = 0;
    std::int64_t spent = 0;
    bool operator==(const CoinTotals&) const = default;
};

class CoinLedger final {
public:
    static constexpr std::int32_t kMaxBalance = RynData::MaxStarCoins;
    static constexpr std::int64_t kMaxTotal = 1'000'000'000;  // per entry: 256 entries cannot overflow a sum
    static constexpr std::size_t kMaxEntries = 256;
    static constexpr std::size_t kMaxNameLength = 64;
    static constexpr std::string_view kFirstLaunch = "first";

    // A balance kept before there was a ledger (an older store or cloud record), as the first-launch
    // entry: devices that all start from the first-launch coins merge to one balance, never to a sum.
    static CoinLedger FromBalance(std::int32_t balance, std::int32_t firstLaunchCoins);

    std::int32_t Balance() const;
    void Earn(std::string_view entry, std::int64_t amount);
    void Spend(std::string_view entry, std::int64_t amount);
    // A once-only payment: its entry holds the amount however often it is paid.
    void PayOnce(std::string_view entry, std::int64_t amount);
    void Merge(const CoinLedger& other);

    const std::map<std::string, CoinTotals, std::less<>>& Entries() const { return entries_; }
    bool operator==(const CoinLedger&) const = default;

    // {"name":[earned,spent],...}
    nlohmann::ordered_json ToJson() const;
    std::string ToText() const;
    // Entries with a bad name or bad totals are skipped and counted in `skipped`; totals are brought
    // into 0..kMaxTotal. Nothing when the value is not an object.
    static std::optional<CoinLedger> FromJson(const nlohmann::ordered_json& value, std::size_t& skipped);
    static std::optional<CoinLedger> FromText(std::string_view text, std::size_t& skipped);

    static bool IsValidName(std::string_view name);

private:
    CoinTotals* Entry(std::string_view name);

    std::map<std::string, CoinTotals, std::less<>> entries_;
};

}  // namespace ryn

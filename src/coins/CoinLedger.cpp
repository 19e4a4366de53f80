// Entry-wise totals, their merge and their JSON form.
#include "coins/CoinLedger.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace ryn {

namespace {

using Json = nlohmann::ordered_json;

std::int64_t Bounded(std::int64_t total) { return std::clamp<std::int64_t>(total, 0, CoinLedger::kMaxTotal); }

// A total as stored: a non-negative integer; larger ones are brought down to the bound.
std::optional<std::int64_t> ReadTotal(const Json& value) {
    // The value is capped while still unsigned: a number above the signed 64-bit range, cast
    // first, would turn negative and end up as 0 instead of kMaxTotal. The parser stores
    // non-negative integers as unsigned, so stored text is read here; the signed branch below
    // serves values built in memory, as by ToJson. Negative numbers and fractions give nothing.
    if (value.is_number_unsigned())
        return Bounded(static_cast<std::int64_t>(
            std::min<std::uint64_t>(value.get<std::uint64_t>(), static_cast<std::uint64_t>(CoinLedger::kMaxTotal))));
    if (value.is_number_integer() && value.get<std::int64_t>() >= 0) return Bounded(value.get<std::int64_t>());
    return std::nullopt;
}

std::optional<CoinTotals> ReadTotals(const Json& value) {
    if (!value.is_array() || value.size() != 2) return std::nullopt;
    const auto earned = ReadTotal(value[0]);
    const auto spent = ReadTotal(value[1]);
    if (!earned || !spent) return std::nullopt;
    return CoinTotals{*earned, *spent};
}

}  // namespace

bool CoinLedger::IsValidName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

CoinLedger CoinLedger::FromBalance(std::int32_t balance, std::int32_t firstLaunchCoins) {
    // Earned at least the first-launch coins, and spent what is missing of them: two such entries
    // merge to the smaller balance below the first-launch coins and to the larger above them.
    const std::int64_t b = std::clamp<std::int64_t>(balance, 0, kMaxBalance);
    CoinLedger ledger;
    // With 10 first-launch coins, a balance of 4 becomes {10, 6} and a balance of 25 becomes {25,
    // 0}. If those two merge, the entry is {25, 6}, which is 19.
    ledger.entries_[std::string(kFirstLaunch)] = {std::max<std::int64_t>(b, firstLaunchCoins),
                                                  std::max<std::int64_t>(0, firstLaunchCoins - b)};
    return ledger;
}

std::int32_t CoinLedger::Balance() const {
    std::int64_t sum = 0;
    // A single entry may be negative, since a device can spend coins that another entry earned:
    // "first" at {10, 0} and a device at {0, 3} make 7. So only the finished sum is clamped, never
    // an entry's share.
    for (const auto& [name, totals] : entries_) sum += totals.earned - totals.spent;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, kMaxBalance));
}

CoinTotals* CoinLedger::Entry(std::string_view name) {
    // The lookup comes before the limits, so a full ledger still updates the names it has and
    // refuses only new ones. Callers must expect null. An accepted new name starts at {0, 0}.
    if (const auto it = entries_.find(name); it != entries_.end()) return &it->second;
    if (!IsValidName(name) || entries_.size() >= kMaxEntries) return nullptr;
    return &entries_[std::string(name)];
}

void CoinLedger::Earn(std::string_view entry, std::int64_t amount) {
    if (CoinTotals* totals = Entry(entry)) totals->earned = Bounded(totals->earned + amount);
}

void CoinLedger::Spend(std::string_view entry, std::int64_t amount) {
    if (CoinTotals* totals = Entry(entry)) totals->spent = Bounded(totals->spent + amount);
}

void CoinLedger::PayOnce(std::string_view entry, std::int64_t amount) {
    // Taking the larger value instead of adding makes a repeat harmless: 5 paid twice stays 5.
    if (CoinTotals* totals = Entry(entry)) totals->earned = std::max(totals->earned, Bounded(amount));
}

void CoinLedger::Merge(const CoinLedger& other) {
    for (const auto& [name, theirs] : other.entries_) {
        CoinTotals* mine = Entry(name);
        if (!mine) continue;
        // The larger total, not the sum, lets the same ledger be merged again without effect: {7,
        // 2} with {5, 3} gives {7, 3}, and merging {5, 3} once more leaves {7, 3}.
        mine->earned = std::max(mine->earned, theirs.earned);
        mine->spent = std::max(mine->spent, theirs.spent);
    }
}

Json CoinLedger::ToJson() const {
    Json doc = Json::object();
    for (const auto& [name, totals] : entries_) doc[name] = Json::array({totals.earned, totals.spent});
    return doc;
}

std::string CoinLedger::ToText() const { return ToJson().dump(); }

std::optional<CoinLedger> CoinLedger::FromJson(const Json& value, std::size_t& skipped) {
    skipped = 0;
    if (!value.is_object()) return std::nullopt;
    CoinLedger ledger;
    for (const auto& [name, item] : value.items()) {
        const auto totals = ReadTotals(item);
        // The entry is made only once its totals have been read, so bad totals leave no zero entry
        // behind. Names past kMaxEntries count as skipped too.
        CoinTotals* entry = totals ? ledger.Entry(name) : nullptr;
        if (!entry) {
            ++skipped;
            continue;
        }
        *entry = *totals;
    }
    return ledger;
}

std::optional<CoinLedger> CoinLedger::FromText(std::string_view text, std::size_t& skipped) {
    skipped = 0;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // not a throw.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return FromJson(doc, skipped);
}

}  // namespace ryn

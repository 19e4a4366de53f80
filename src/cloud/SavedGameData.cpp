// nlohmann's ordered_json keeps the members in the order they are added, which is the record's order.
#include "cloud/SavedGameData.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "cloud/DailyStore.h"
#include "coins/StarCoins.h"
#include "state/RynData.h"
#include "state/SecurePlayerPrefs.h"
#include "state/TallyStore.h"

namespace ryn {

namespace {

using Json = nlohmann::ordered_json;

// A member that is missing, not an integer or outside 32 bits keeps the default.
void ReadInt(const Json& doc, const char* name, int& out) {
    const auto it = doc.find(name);
    if (it == doc.end() || !it->is_number_integer()) return;
    // The parser keeps non-negative integers as unsigned. They are checked as such, since a value
    // above 2^63 - 1 would turn negative if read as a signed one. 3000000000 fits no int, so the
    // default stays.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) out = static_cast<int>(value);
        return;
    }
    const auto value = it->get<std::int64_t>();
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        out = static_cast<int>(value);
}

// Any positive number becomes 1 and any negative one 0.
int Flag(int value) { return std::clamp(value, 0, 1); }

// Expects data.NumStarcoin to be in range already, because it becomes the opening balance when
// "Coins" is missing or unusable. The first-launch amount of the coin preference goes along with
// it, or 0 when that key is not found.
void ReadCoins(const Json& doc, SavedGameData& data, std::size_t* skipped) {
    std::size_t count = 0;
    const auto it = doc.find("Coins");
    std::optional<CoinLedger> ledger = it == doc.end() ? std::nullopt : CoinLedger::FromJson(*it, count);
    // Set on both paths, so a record without "Coins" reports 0 skipped entries.
    if (skipped) *skipped = count;
    const PreferenceKey* coinKey = RynData::FindPreferenceKey(RynData::dataNumCoin);
    data.Coins = ledger ? *ledger
                        : CoinLedger::FromBalance(data.NumStarcoin, coinKey ? coinKey->firstLaunch.number : 0);
}

// A record whose daily member is not an object has no days; a bad day in it is left out.
void ReadDaily(const Json& doc, SavedGameData& data) {
    const auto it = doc.find("Daily");
    std::size_t skipped = 0;
    if (it != doc.end()) data.Daily = daily::DailyRecord::FromJson(*it, skipped).value_or(daily::DailyRecord{});
}

// Likewise a record whose tally member is not an object has counted nothing.
void ReadTally(const Json& doc, SavedGameData& data) {
    const auto it = doc.find("Tally");
    std::size_t skipped = 0;
    if (it != doc.end()) data.Tally = PlayTally::FromJson(*it, skipped).value_or(PlayTally{});
}

}  // namespace

// The record holds one member per world.
static_assert(RynData::_num_World == 6);

WorldProgress SavedGameData::Progress() const {
    return {ClearedLevelWorld1, ClearedLevelWorld2, ClearedLevelWorld3,
            ClearedLevelWorld4, ClearedLevelWorld5, ClearedLevelWorld6};
}

// Must mirror the order in Progress(): InRange and CloudMerge::Merge take the array out, change it
// and put it back through here, so a swapped index would move progress to another world.
void SavedGameData::SetProgress(const WorldProgress& p) {
    ClearedLevelWorld1 = p[0];
    ClearedLevelWorld2 = p[1];
    ClearedLevelWorld3 = p[2];
    ClearedLevelWorld4 = p[3];
    ClearedLevelWorld5 = p[4];
    ClearedLevelWorld6 = p[5];
}

// Returns the stored numbers unclamped; FromPreferences brings them into range afterwards.
WorldProgress LocalWorldProgress() {
    WorldProgress progress{};
    for (int w = 1; w <= RynData::_num_World; ++w) {
        progress[static_cast<std::size_t>(w - 1)] = SecurePlayerPrefs::GetInt(RynData::dataClearedLevelWorld(w), 1);
    }
    return progress;
}

// The daily record and the tally come from the Stored() readers, and the balance from the ledger,
// so NumStarcoin and Coins start out in agreement. The final InRange guards against stored numbers
// outside their limits.
SavedGameData SavedGameData::FromPreferences(std::string version) {
    SavedGameData data;
    data.Version = std::move(version);
    data.SetProgress(LocalWorldProgress());
    data.Coins = StarCoins::Ledger();
    data.Daily = DailyStore::Stored();
    data.Tally = TallyStore::Stored();
    data.NumStarcoin = data.Coins.Balance();
    // A missing preference reads as 1 here, while a JSON record without "IsAds" keeps the member's
    // default of 0.
    data.IsAds = SecurePlayerPrefs::GetInt(RynData::dataAds, 1);
    data.FbRequest = SecurePlayerPrefs::GetInt(RynData::dataFBRequest, 0);
    data.ReviewReuqest = SecurePlayerPrefs::GetInt(RynData::dataReviewReq, 0);
    data.Zel_ClearedLevel = SecurePlayerPrefs::GetInt(RynData::Zel_ClearedLevel, 1);
    data.Zel_GetStar10 = SecurePlayerPrefs::GetInt(RynData::Zel_GetStar10, 0);
    data.Zel_GetStar20 = SecurePlayerPrefs::GetInt(RynData::Zel_GetStar20, 0);
    return data.InRange();
}

// Works on a copy and leaves Version, Coins, Daily and Tally as they are. NumStarcoin is clamped
// by itself, without a look at the ledger.
SavedGameData SavedGameData::InRange() const {
    SavedGameData data = *this;
    WorldProgress progress = Progress();
    for (int w = 1; w <= RynData::_num_World; ++w) {
        int& p = progress[static_cast<std::size_t>(w - 1)];
        // The upper limit is one past the last level, the value that means the whole world is
        // cleared. In a world of 20 levels, 25 becomes 21 and 0 becomes 1.
        p = std::clamp(p, 1, RynData::LevelCountOfWorld(w) + 1);
    }
    data.SetProgress(progress);
    data.NumStarcoin = std::clamp(NumStarcoin, 0, CoinLedger::kMaxBalance);
    data.IsAds = Flag(IsAds);
    data.FbRequest = Flag(FbRequest);
    data.ReviewReuqest = Flag(ReviewReuqest);
    // 0 means "none cleared", as 1 does.
    data.Zel_ClearedLevel = std::clamp(Zel_ClearedLevel, 1, RynData::_level_Zel + 1);
    data.Zel_GetStar10 = Flag(Zel_GetStar10);
    data.Zel_GetStar20 = Flag(Zel_GetStar20);
    return data;
}

std::string SavedGameData::ToJson() const {
    Json doc;
    doc["Version"] = Version;
    doc["ClearedLevelWorld1"] = ClearedLevelWorld1;
    doc["ClearedLevelWorld2"] = ClearedLevelWorld2;
    doc["ClearedLevelWorld3"] = ClearedLevelWorld3;
    doc["ClearedLevelWorld4"] = ClearedLevelWorld4;
    doc["ClearedLevelWorld5"] = ClearedLevelWorld5;
    doc["ClearedLevelWorld6"] = ClearedLevelWorld6;
    doc["NumStarcoin"] = NumStarcoin;
    doc["IsAds"] = IsAds;
    doc["FbRequest"] = FbRequest;
    doc["ReviewReuqest"] = ReviewReuqest;
    doc["Zel_ClearedLevel"] = Zel_ClearedLevel;
    doc["Zel_GetStar10"] = Zel_GetStar10;
    doc["Zel_GetStar20"] = Zel_GetStar20;
    doc["Coins"] = Coins.ToJson();
    doc["Daily"] = Daily.ToJson();
    doc["Tally"] = Tally.ToJson();
    // Indent -1 gives compact text on one line. The replace handler puts U+FFFD in place of bytes
    // that are not valid UTF-8, where the default handler would throw.
    return doc.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The bytes are the JSON text alone, with no terminator and no length in front; FromBytes relies
// on the vector's size.
std::vector<std::uint8_t> SavedGameData::ToBytes() const {
    const std::string text = ToJson();
    return {text.begin(), text.end()};
}

std::optional<SavedGameData> SavedGameData::FromJson(std::string_view text, std::size_t* skippedCoins) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // line turns into nothing.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    SavedGameData data;
    if (const auto it = doc.find("Version"); it != doc.end() && it->is_string()) data.Version = it->get<std::string>();
    ReadInt(doc, "ClearedLevelWorld1", data.ClearedLevelWorld1);
    ReadInt(doc, "ClearedLevelWorld2", data.ClearedLevelWorld2);
    ReadInt(doc, "ClearedLevelWorld3", data.ClearedLevelWorld3);
    ReadInt(doc, "ClearedLevelWorld4", data.ClearedLevelWorld4);
    ReadInt(doc, "ClearedLevelWorld5", data.ClearedLevelWorld5);
    ReadInt(doc, "ClearedLevelWorld6", data.ClearedLevelWorld6);
    ReadInt(doc, "NumStarcoin", data.NumStarcoin);
    ReadInt(doc, "IsAds", data.IsAds);
    ReadInt(doc, "FbRequest", data.FbRequest);
    ReadInt(doc, "ReviewReuqest", data.ReviewReuqest);
    ReadInt(doc, "Zel_ClearedLevel", data.Zel_ClearedLevel);
    ReadInt(doc, "Zel_GetStar10", data.Zel_GetStar10);
    ReadInt(doc, "Zel_GetStar20", data.Zel_GetStar20);
    // Has to come before ReadCoins, which may build a ledger from NumStarcoin: a record with a
    // balance of -50 and no "Coins" then opens its ledger at 0.
    data = data.InRange();
    ReadCoins(doc, data, skippedCoins);
    ReadDaily(doc, data);
    ReadTally(doc, data);
    return data;
}

std::optional<SavedGameData> SavedGameData::FromBytes(const std::vector<std::uint8_t>& bytes,
                                                      std::size_t* skippedCoins) {
    // The bytes are viewed in place, not copied. An empty vector is an empty text and so gives
    // nothing, which is why SavedGames::Loaded handles empty contents before it calls this.
    return FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), skippedCoins);
}

}  // namespace ryn

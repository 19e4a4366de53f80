// The cloud record: the progress, balance and flags the saved game "savedgamedata" carries, as
// compact UTF-8 JSON with the members in this order and spelt so (`ReviewReuqest` included), then the
// coin ledger under "Coins", the daily record under "Daily" and the tally under "Tally". Reading takes the default of
// every missing or unusable member, brings every value into its range and ignores members it does not know; a record
// without "Coins" (written before the ledger) reads its balance as the ledger's first-launch entry; one without "Daily"
// has solved no daily puzzle; one without "Tally" (the play tally) has counted nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coins/CoinLedger.h"
#include "daily/DailyRecord.h"
#include "state/PlayTally.h"
#include "state/WorldProgress.h"

namespace ryn {

struct SavedGameData {
    std::string Version = "0";
    int ClearedLevelWorld1 = 1;
    int ClearedLevelWorld2 = 1;
    int ClearedLevelWorld3 = 1;
    int ClearedLevelWorld4 = 1;
    int ClearedLevelWorld5 = 1;
    int ClearedLevelWorld6 = 1;
    int NumStarcoin = 0;
    int IsAds = 0;
    int FbRequest = 0;
    int ReviewReuqest = 0;
    int Zel_ClearedLevel = 1;
    int Zel_GetStar10 = 0;
    int Zel_GetStar20 = 0;
    CoinLedger Coins;
    daily::DailyRecord Daily;
    PlayTally Tally;

    // World progress of worlds 1 to 6, index = world - 1.
    WorldProgress Progress() const;
    void SetProgress(const WorldProgress& progress);

    // Every value brought into its range: progress 1 to the world's level count + 1 (block levels
    // likewise), the balance 0 to CoinLedger::kMaxBalance, flags 0 or 1.
    SavedGameData InRange() const;

    // From the local preferences, with the given version text, in range.
    static SavedGameData FromPreferences(std::string version);

    std::string ToJson() const;
    std::vector<std::uint8_t> ToBytes() const;
    // Nothing when the text is not a JSON object (or not UTF-8). `skippedCoins` counts the ledger
    // entries that could not be read.
    static std::optional<SavedGameData> FromJson(std::string_view text, std::size_t* skippedCoins = nullptr);
    static std::optional<SavedGameData> FromBytes(const std::vector<std::uint8_t>& bytes,
                                                  std::size_t* skippedCoins = nullptr);

    bool operator==(const SavedGameData&) const = default;
};

// The world progress stored under "data51" to "data56" (read default 1).
WorldProgress LocalWorldProgress();

}  // namespace ryn

// The cloud record: the progress, balance and flags the saved game "savedgamedata" carries, as
// compact UTF-8 JSON with the members in this order and spelt so (`ReviewReuqest` included).
// Reading takes the default of every missing or unusable member and ignores members it does not know.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    // World progress of worlds 1 to 6, index = world - 1.
    WorldProgress Progress() const;
    void SetProgress(const WorldProgress& progress);

    // From the local preferences, with the given version text.
    static SavedGameData FromPreferences(std::string version);

    std::string ToJson() const;
    std::vector<std::uint8_t> ToBytes() const;
    // Nothing when the text is not a JSON object (or not UTF-8).
    static std::optional<SavedGameData> FromJson(std::string_view text);
    static std::optional<SavedGameData> FromBytes(const std::vector<std::uint8_t>& bytes);

    bool operator==(const SavedGameData&) const = default;
};

// The world progress stored under "data51" to "data56" (read default 1).
WorldProgress LocalWorldProgress();

}  // namespace ryn

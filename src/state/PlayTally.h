// What the statistics page counts that older versions never kept: the levels of each world cleared
// without a hint or the solution, and the hints and solutions used. The tally starts empty, so it
// knows only play from the version that brought it on.
//
// Two devices merge without losing or doubling anything: the levels as the union of each world's
// levels, the uses as a sum over devices where each device writes only its own running count and a
// merge keeps the larger of each device's count (as the coin ledger does).
//
// Engine-free: plain values and JSON.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ryn {

class PlayTally final {
public:
    static constexpr int kWorlds = 6;
    static constexpr int kMaxLevel = 999;
    static constexpr std::int64_t kMaxCount = 1'000'000'000;  // per device: 256 devices cannot overflow a sum
    static constexpr std::size_t kMaxDevices = 256;
    static constexpr std::size_t kMaxNameLength = 64;

    // Level `level` of world 1 to 6 cleared without help; anything outside those ranges is ignored.
    void AddUnaidedClear(int world, int level);
    // One more hint or solution used on `device` (a name of 1 to kMaxNameLength characters).
    void CountHint(std::string_view device);
    void CountSolution(std::string_view device);
    void Merge(const PlayTally& other);

    // Levels of world 1 to 6 cleared without help, 0 for any other world.
    int UnaidedCleared(int world) const;
    std::int64_t Hints() const { return Sum(hints_); }
    std::int64_t Solutions() const { return Sum(solutions_); }

    // {"unaided":{"1":[3,5],...},"hints":{"device":n,...},"solutions":{...}}
    nlohmann::ordered_json ToJson() const;
    std::string ToText() const;
    // Levels, devices and counts that cannot be read are skipped and counted in `skipped`; counts
    // are brought into 0..kMaxCount. Nothing when the value is not an object.
    static std::optional<PlayTally> FromJson(const nlohmann::ordered_json& value, std::size_t& skipped);
    static std::optional<PlayTally> FromText(std::string_view text, std::size_t& skipped);

    bool operator==(const PlayTally&) const = default;

private:
    using Counts = std::map<std::string, std::int64_t, std::less<>>;

    static void Count(Counts& counts, std::string_view device);
    static void MergeCounts(Counts& into, const Counts& from);
    // Down to the first kMaxDevices devices by name.
    static void Trim(Counts& counts);
    static std::int64_t Sum(const Counts& counts);
    // Reads `value`'s devices into `counts`; returns how many could not be read.
    static std::size_t ReadCounts(const nlohmann::ordered_json& value, Counts& counts);

    std::array<std::set<int>, kWorlds> unaided_{};
    Counts hints_;
    Counts solutions_;
};

}  // namespace ryn

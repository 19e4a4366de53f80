// One row of the preference key table: a key's type, the value start-up writes on the very first
// launch, the default its readers pass, and the numbers it may hold.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace ryn {

enum class PreferenceType { Int, Text };

// Where a value of the table comes from: fixed, or known only when it is needed.
enum class PreferenceSource {
    None,             // no value: not written at first launch, or never read
    Fixed,            // `number` for an Int key, `text` for a Text key
    WorldLevelCount,  // the level count of world `number` (1 to 6) from RynData::_level_World
    DayOfYear,        // today's day of the year, 1 to 366, local time
};

struct PreferenceValue {
    PreferenceSource source = PreferenceSource::None;
    std::int32_t number = 0;
    std::string_view text;

    static constexpr PreferenceValue Absent() { return {}; }
    static constexpr PreferenceValue Int(std::int32_t value) { return {PreferenceSource::Fixed, value, {}}; }
    static constexpr PreferenceValue Text(std::string_view value) { return {PreferenceSource::Fixed, 0, value}; }
    static constexpr PreferenceValue LevelCountOfWorld(std::int32_t world) {
        return {PreferenceSource::WorldLevelCount, world, {}};
    }
    static constexpr PreferenceValue TodaysDayOfYear() { return {PreferenceSource::DayOfYear, 0, {}}; }

    bool Present() const { return source != PreferenceSource::None; }
};

// The numbers an Int key may hold; a stored number outside reads as the nearer end, so a damaged or
// foreign value can neither overflow a sum nor point past the game's levels.
struct PreferenceRange {
    std::int32_t low = std::numeric_limits<std::int32_t>::min();
    std::int32_t high = std::numeric_limits<std::int32_t>::max();
    std::int32_t progressOfWorld = 0;  // 1 to 6: `high` is that world's level count + 1 instead

    static constexpr PreferenceRange Between(std::int32_t low, std::int32_t high) { return {low, high, 0}; }
    static constexpr PreferenceRange Flag() { return Between(0, 1); }
    static constexpr PreferenceRange UpFrom(std::int32_t low) {
        return {low, std::numeric_limits<std::int32_t>::max(), 0};
    }
    // From 1 (nothing cleared) to the world's level count + 1 (every level cleared).
    static constexpr PreferenceRange ProgressOfWorld(std::int32_t world) { return {1, 0, world}; }
    // Every number: a text key, or one whose readers give each stored value its meaning.
    static constexpr PreferenceRange Any() { return {}; }
};

struct PreferenceKey {
    std::string_view key;
    PreferenceType type;
    PreferenceValue firstLaunch;
    PreferenceValue readDefault;
    // A second reader that passes a different default ("data3", "data5"); Absent otherwise.
    PreferenceValue otherReadDefault;
    PreferenceRange range;
};

}  // namespace ryn

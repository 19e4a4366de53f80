// One row of the preference key table: a key's type, the value start-up writes on the very first
// launch, and the default its readers pass.
#pragma once

#include <cstdint>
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

struct PreferenceKey {
    std::string_view key;
    PreferenceType type;
    PreferenceValue firstLaunch;
    PreferenceValue readDefault;
    // A second reader that passes a different default ("data3", "data5"); Absent otherwise.
    PreferenceValue otherReadDefault;
};

}  // namespace ryn

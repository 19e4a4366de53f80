// The table of every preference key: type, first-launch value, read default and range.
#include <algorithm>
#include <stdexcept>

#include "state/RynData.h"

namespace ryn {

namespace {

using V = PreferenceValue;
using R = PreferenceRange;
// Short names for the type column. They do not clash with V::Int and V::Text, which build values
// and are always written with their prefix.
constexpr auto Int = PreferenceType::Int;
constexpr auto Text = PreferenceType::Text;

// InRange applies these limits to stored numbers: with this one, a stored 7 reads as 1 and a
// stored -3 as 0.
constexpr R kFlag = R::Flag();
constexpr R kCoins = R::Between(0, RynData::MaxStarCoins);
constexpr R kNewClears = R::Between(0, 4);  // new clears since the last coin; the fifth pays one
// Only negative numbers are changed, to 0; the top is the largest 32-bit value.
constexpr R kCount = R::UpFrom(0);
// Day 366 exists only in leap years. Since real days start at 1, the read default 0 can never
// equal today's day.
constexpr R kDayOfYear = R::Between(0, 366);                                                    // 0: never
// The top is the code of level 999 in world 6: 6 * 1000 + 999 = 6999.
constexpr R kLevelCode = R::Between(0, RynData::_num_World * 1000 + RynData::MaxLevelOfWorld);  // 0: none
constexpr R kLevelCount = R::Between(0, RynData::MaxLevelOfWorld);
// The settings toggles, the theme and the advertising flag: the game's rules give every other stored
// value a meaning (a toggle shows Off and a tap stores 1, an odd theme shows nothing and stays, the
// top bar reads an odd advertising flag by the screen's shape), and they are only ever compared.
constexpr R kComparedOnly = R::Any();

// After the key and type, the columns are the first-launch value, the read default, the second
// reader's default and the range. The coin row thus writes 15 at the first launch, while a reader
// that finds nothing stored gets 0, or 1 in the block mode. Each key may have only one row,
// because the lookup stops at the first match. A new key needs a row here, or InRange passes its
// numbers through unlimited.
constexpr std::array kKeys = {
    // Written at the first launch, in this order.
    PreferenceKey{RynData::dataFBRequest, Int, V::Int(0), V::Int(0), V::Absent(), kFlag},
    PreferenceKey{RynData::dataReviewReq, Int, V::Int(0), V::Int(0), V::Absent(), kFlag},
    PreferenceKey{RynData::dataNumCoin, Int, V::Int(15), V::Int(0), V::Int(1), kCoins},  // the block mode reads 1
    PreferenceKey{RynData::dataGetCoin, Int, V::Int(0), V::Int(0), V::Absent(), kNewClears},
    PreferenceKey{RynData::dataBGM, Int, V::Int(1), V::Int(0), V::Int(1), kComparedOnly},  // audio reads 0, settings 1
    PreferenceKey{RynData::dataEffect, Int, V::Int(1), V::Int(1), V::Absent(), kComparedOnly},
    PreferenceKey{RynData::dataColorBlindMode, Int, V::Int(0), V::Int(0), V::Absent(), kComparedOnly},
    PreferenceKey{RynData::dataAutoReset, Int, V::Int(0), V::Int(0), V::Absent(), kComparedOnly},
    PreferenceKey{RynData::dataNoti, Int, V::Int(0), V::Int(1), V::Absent(), kComparedOnly},
    PreferenceKey{RynData::dataNotiRequest, Int, V::Int(0), V::Int(0), V::Absent(), kFlag},
    PreferenceKey{RynData::dataAds, Int, V::Int(1), V::Int(1), V::Absent(), kComparedOnly},
    PreferenceKey{RynData::dataCurrentWorld, Int, V::Int(1), V::Int(1), V::Absent(),
                  R::Between(1, RynData::_num_World)},
    PreferenceKey{RynData::GPGDenied, Int, V::Int(0), V::Int(0), V::Absent(), kFlag},
    PreferenceKey{RynData::dataLaunchDay, Int, V::TodaysDayOfYear(), V::Int(0), V::Absent(), kDayOfYear},
    PreferenceKey{RynData::dataMoreBonusDay, Int, V::TodaysDayOfYear(), V::Int(0), V::Absent(), kDayOfYear},
    PreferenceKey{RynData::dataHintLevel, Int, V::Int(0), V::Int(0), V::Absent(), kLevelCode},
    PreferenceKey{RynData::dataSolutionLevel, Int, V::Int(0), V::Int(0), V::Absent(), kLevelCode},
    PreferenceKey{RynData::dataFreeStarTimer, Int, V::Int(0), V::Absent(), V::Absent(), kCount},
    PreferenceKey{RynData::dataTheme, Int, V::Int(1), V::Int(1), V::Absent(), kComparedOnly},
    PreferenceKey{RynData::dataLevel, Int, V::Int(1), V::Absent(), V::Absent(),
                  R::Between(1, RynData::MaxLevelOfWorld)},
    PreferenceKey{RynData::dataClearedLevelWorld1, Int, V::Int(1), V::Int(1), V::Absent(), R::ProgressOfWorld(1)},
    PreferenceKey{RynData::dataClearedLevelWorld2, Int, V::Int(1), V::Int(1), V::Absent(), R::ProgressOfWorld(2)},
    PreferenceKey{RynData::dataClearedLevelWorld3, Int, V::Int(1), V::Int(1), V::Absent(), R::ProgressOfWorld(3)},
    PreferenceKey{RynData::dataClearedLevelWorld4, Int, V::Int(1), V::Int(1), V::Absent(), R::ProgressOfWorld(4)},
    PreferenceKey{RynData::dataClearedLevelWorld5, Int, V::Int(1), V::Int(1), V::Absent(), R::ProgressOfWorld(5)},
    PreferenceKey{RynData::dataClearedLevelWorld6, Int, V::Int(1), V::Int(1), V::Absent(), R::ProgressOfWorld(6)},
    PreferenceKey{RynData::dataNumLevelWorld1, Int, V::LevelCountOfWorld(1), V::LevelCountOfWorld(1), V::Absent(),
                  kLevelCount},
    PreferenceKey{RynData::dataNumLevelWorld2, Int, V::LevelCountOfWorld(2), V::LevelCountOfWorld(2), V::Absent(),
                  kLevelCount},
    PreferenceKey{RynData::dataNumLevelWorld3, Int, V::LevelCountOfWorld(3), V::LevelCountOfWorld(3), V::Absent(),
                  kLevelCount},
    PreferenceKey{RynData::dataNumLevelWorld4, Int, V::LevelCountOfWorld(4), V::LevelCountOfWorld(4), V::Absent(),
                  kLevelCount},
    PreferenceKey{RynData::dataNumLevelWorld5, Int, V::LevelCountOfWorld(5), V::LevelCountOfWorld(5), V::Absent(),
                  kLevelCount},
    PreferenceKey{RynData::dataNumLevelWorld6, Int, V::LevelCountOfWorld(6), V::LevelCountOfWorld(6), V::Absent(),
                  kLevelCount},
    PreferenceKey{RynData::PlayedTime, Text, V::Text("0"), V::Text("0"), V::Absent(), R::Any()},
    PreferenceKey{RynData::dataZelRequest, Int, V::Int(0), V::Int(0), V::Absent(), kFlag},
    PreferenceKey{RynData::Zel_ClearedLevel, Int, V::Int(1), V::Int(1), V::Absent(),
                  R::Between(1, RynData::_level_Zel + 1)},
    PreferenceKey{RynData::Zel_GetStar10, Int, V::Int(0), V::Int(0), V::Absent(), kFlag},
    PreferenceKey{RynData::Zel_GetStar20, Int, V::Int(0), V::Int(0), V::Absent(), kFlag},
    PreferenceKey{RynData::dataLanguageSet, Int, V::Int(0), V::Int(0), V::Absent(), kFlag},
    // Never written at the first launch: they keep their read defaults until something sets them.
    PreferenceKey{RynData::dataNumLaunching, Int, V::Absent(), V::Int(0), V::Absent(), kCount},
    PreferenceKey{RynData::InitialLoad, Int, V::Absent(), V::Int(1), V::Absent(), kFlag},
    PreferenceKey{RynData::AgreeTermsOfUse, Int, V::Absent(), V::Int(0), V::Absent(), kFlag},
    PreferenceKey{RynData::AgreePrivacyPolicy, Int, V::Absent(), V::Int(0), V::Absent(), kFlag},
    PreferenceKey{RynData::SelectTheme, Int, V::Absent(), V::Int(0), V::Absent(), kFlag},
    PreferenceKey{RynData::dataCoinLedger, Text, V::Absent(), V::Text(""), V::Absent(), R::Any()},
    PreferenceKey{RynData::dataDeviceId, Text, V::Absent(), V::Text(""), V::Absent(), R::Any()},
    PreferenceKey{RynData::dataLastWorld, Int, V::Absent(), V::Int(0), V::Absent(), R::Between(0, RynData::_num_World)},
    PreferenceKey{RynData::dataDailyRecord, Text, V::Absent(), V::Text(""), V::Absent(), R::Any()},
    PreferenceKey{RynData::dataDailyRecordDamaged, Text, V::Absent(), V::Text(""), V::Absent(), R::Any()},
    PreferenceKey{RynData::dataPlayTally, Text, V::Absent(), V::Text(""), V::Absent(), R::Any()},
    PreferenceKey{RynData::dataPlayTallyDamaged, Text, V::Absent(), V::Text(""), V::Absent(), R::Any()},
};

}  // namespace

std::span<const PreferenceKey> RynData::PreferenceKeys() { return kKeys; }

// A linear search that compares whole keys, so "data5" does not find the row of "data51".
const PreferenceKey* RynData::FindPreferenceKey(std::string_view key) {
    const auto it =
        std::find_if(kKeys.begin(), kKeys.end(), [key](const PreferenceKey& row) { return row.key == key; });
    // The pointer leads into the static table, so it stays valid and the caller must not free it.
    return it == kKeys.end() ? nullptr : &*it;
}

// The names are listed in world order, so world 1 takes index 0, "data51", and world 6 takes index
// 5, "data56".
std::string_view RynData::dataClearedLevelWorld(int world) {
    static constexpr std::array kProgress = {dataClearedLevelWorld1, dataClearedLevelWorld2, dataClearedLevelWorld3,
                                             dataClearedLevelWorld4, dataClearedLevelWorld5, dataClearedLevelWorld6};
    // World 0 gives -1, which the cast turns into a huge index, so at() throws for worlds that are
    // too low as well as too high.
    return kProgress.at(static_cast<std::size_t>(world - 1));
}

// Works as dataClearedLevelWorld does, with the same exception for a world outside 1 to 6.
std::string_view RynData::dataNumLevelWorld(int world) {
    static constexpr std::array kCounts = {dataNumLevelWorld1, dataNumLevelWorld2, dataNumLevelWorld3,
                                           dataNumLevelWorld4, dataNumLevelWorld5, dataNumLevelWorld6};
    return kCounts.at(static_cast<std::size_t>(world - 1));
}

// Reads the live _level_World array, not the stored "data61" to "data66" values. Unlike the two
// key lookups above, it answers a bad world with 0 instead of throwing.
int RynData::LevelCountOfWorld(int world) {
    // Both bounds are tested before the index is formed, which the unchecked [] depends on.
    return world >= 1 && world <= _num_World ? _level_World[static_cast<std::size_t>(world - 1)] : 0;
}

// A progressOfWorld of 0 marks a plain range. Otherwise `high` is ignored, since ProgressOfWorld
// leaves it at 0, and the top is worked out on each call, so it follows a change in the level
// counts. With 140 levels, world 1 tops out at 141.
std::int32_t RynData::HighOf(const PreferenceRange& range) {
    return range.progressOfWorld == 0 ? range.high : LevelCountOfWorld(range.progressOfWorld) + 1;
}

// With 140 levels in world 1, a stored 900 under "data51" reads as 141 and a stored 0 as 1. Only
// the returned number is limited; the stored one is not rewritten here.
std::int32_t RynData::InRange(std::string_view key, std::int32_t stored) {
    const PreferenceKey* row = FindPreferenceKey(key);
    if (row == nullptr) return stored;
    // std::clamp needs low to be no greater than high. Progress ranges keep to that even for a
    // world with no levels, where both ends are 1.
    return std::clamp(stored, row->range.low, HighOf(row->range));
}

// Turns a table value into a number at the time of the call, because level counts and today's date
// are not known when the table is built.
std::int32_t RynData::IntValue(const PreferenceValue& value, int dayOfYear) {
    switch (value.source) {
        // Text values are Fixed too and carry the number 0, so they return 0 here without their
        // text being read.
        case PreferenceSource::Fixed: return value.number;
        // A world outside 1 to 6 throws std::out_of_range here, where LevelCountOfWorld would
        // return 0.
        case PreferenceSource::WorldLevelCount: return _level_World.at(static_cast<std::size_t>(value.number - 1));
        // The caller supplies the day; if it leaves the argument out, the result is 0, which the
        // day keys read as never.
        case PreferenceSource::DayOfYear: return dayOfYear;
        case PreferenceSource::None: break;
    }
    // Reached for an absent value, such as the first-launch column of "data0". Callers have to
    // check Present() first when a column may be empty.
    throw std::logic_error("preference table value has no number");
}

}  // namespace ryn

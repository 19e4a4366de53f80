// The table of every preference key: type, first-launch value and read default.
#include <algorithm>
#include <stdexcept>

#include "state/RynData.h"

namespace ryn {

namespace {

using V = PreferenceValue;
constexpr auto Int = PreferenceType::Int;
constexpr auto Text = PreferenceType::Text;

constexpr std::array kKeys = {
    // Written at the first launch, in this order.
    PreferenceKey{RynData::dataFBRequest, Int, V::Int(0), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataReviewReq, Int, V::Int(0), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataNumCoin, Int, V::Int(15), V::Int(0), V::Int(1)},  // the block mode reads 1
    PreferenceKey{RynData::dataGetCoin, Int, V::Int(0), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataBGM, Int, V::Int(1), V::Int(0), V::Int(1)},  // audio reads 0, settings 1
    PreferenceKey{RynData::dataEffect, Int, V::Int(1), V::Int(1), V::Absent()},
    PreferenceKey{RynData::dataColorBlindMode, Int, V::Int(0), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataAutoReset, Int, V::Int(0), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataNoti, Int, V::Int(0), V::Int(1), V::Absent()},
    PreferenceKey{RynData::dataNotiRequest, Int, V::Int(0), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataAds, Int, V::Int(1), V::Int(1), V::Absent()},
    PreferenceKey{RynData::dataCurrentWorld, Int, V::Int(1), V::Int(1), V::Absent()},
    PreferenceKey{RynData::GPGDenied, Int, V::Int(0), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataLaunchDay, Int, V::TodaysDayOfYear(), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataMoreBonusDay, Int, V::TodaysDayOfYear(), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataHintLevel, Int, V::Int(0), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataSolutionLevel, Int, V::Int(0), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataFreeStarTimer, Int, V::Int(0), V::Absent(), V::Absent()},
    PreferenceKey{RynData::dataTheme, Int, V::Int(1), V::Int(1), V::Absent()},
    PreferenceKey{RynData::dataLevel, Int, V::Int(1), V::Absent(), V::Absent()},
    PreferenceKey{RynData::dataClearedLevelWorld1, Int, V::Int(1), V::Int(1), V::Absent()},
    PreferenceKey{RynData::dataClearedLevelWorld2, Int, V::Int(1), V::Int(1), V::Absent()},
    PreferenceKey{RynData::dataClearedLevelWorld3, Int, V::Int(1), V::Int(1), V::Absent()},
    PreferenceKey{RynData::dataClearedLevelWorld4, Int, V::Int(1), V::Int(1), V::Absent()},
    PreferenceKey{RynData::dataClearedLevelWorld5, Int, V::Int(1), V::Int(1), V::Absent()},
    PreferenceKey{RynData::dataClearedLevelWorld6, Int, V::Int(1), V::Int(1), V::Absent()},
    PreferenceKey{RynData::dataNumLevelWorld1, Int, V::LevelCountOfWorld(1), V::LevelCountOfWorld(1), V::Absent()},
    PreferenceKey{RynData::dataNumLevelWorld2, Int, V::LevelCountOfWorld(2), V::LevelCountOfWorld(2), V::Absent()},
    PreferenceKey{RynData::dataNumLevelWorld3, Int, V::LevelCountOfWorld(3), V::LevelCountOfWorld(3), V::Absent()},
    PreferenceKey{RynData::dataNumLevelWorld4, Int, V::LevelCountOfWorld(4), V::LevelCountOfWorld(4), V::Absent()},
    PreferenceKey{RynData::dataNumLevelWorld5, Int, V::LevelCountOfWorld(5), V::LevelCountOfWorld(5), V::Absent()},
    PreferenceKey{RynData::dataNumLevelWorld6, Int, V::LevelCountOfWorld(6), V::LevelCountOfWorld(6), V::Absent()},
    PreferenceKey{RynData::PlayedTime, Text, V::Text("0"), V::Text("0"), V::Absent()},
    PreferenceKey{RynData::dataZelRequest, Int, V::Int(0), V::Int(0), V::Absent()},
    PreferenceKey{RynData::Zel_ClearedLevel, Int, V::Int(1), V::Int(1), V::Absent()},
    PreferenceKey{RynData::Zel_GetStar10, Int, V::Int(0), V::Int(0), V::Absent()},
    PreferenceKey{RynData::Zel_GetStar20, Int, V::Int(0), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataLanguageSet, Int, V::Int(0), V::Int(0), V::Absent()},
    // Never written at the first launch: they keep their read defaults until something sets them.
    PreferenceKey{RynData::dataNumLaunching, Int, V::Absent(), V::Int(0), V::Absent()},
    PreferenceKey{RynData::InitialLoad, Int, V::Absent(), V::Int(1), V::Absent()},
    PreferenceKey{RynData::AgreeTermsOfUse, Int, V::Absent(), V::Int(0), V::Absent()},
    PreferenceKey{RynData::AgreePrivacyPolicy, Int, V::Absent(), V::Int(0), V::Absent()},
    PreferenceKey{RynData::SelectTheme, Int, V::Absent(), V::Int(0), V::Absent()},
    PreferenceKey{RynData::dataCoinLedger, Text, V::Absent(), V::Text(""), V::Absent()},
    PreferenceKey{RynData::dataDeviceId, Text, V::Absent(), V::Text(""), V::Absent()},
};

}  // namespace

std::span<const PreferenceKey> RynData::PreferenceKeys() { return kKeys; }

const PreferenceKey* RynData::FindPreferenceKey(std::string_view key) {
    const auto it = std::find_if(kKeys.begin(), kKeys.end(), [key](const PreferenceKey& row) { return row.key == key; });
    return it == kKeys.end() ? nullptr : &*it;
}

std::string_view RynData::dataClearedLevelWorld(int world) {
    static constexpr std::array kProgress = {dataClearedLevelWorld1, dataClearedLevelWorld2, dataClearedLevelWorld3,
                                             dataClearedLevelWorld4, dataClearedLevelWorld5, dataClearedLevelWorld6};
    return kProgress.at(static_cast<std::size_t>(world - 1));
}

std::string_view RynData::dataNumLevelWorld(int world) {
    static constexpr std::array kCounts = {dataNumLevelWorld1, dataNumLevelWorld2, dataNumLevelWorld3,
                                           dataNumLevelWorld4, dataNumLevelWorld5, dataNumLevelWorld6};
    return kCounts.at(static_cast<std::size_t>(world - 1));
}

int RynData::LevelCountOfWorld(int world) {
    return world >= 1 && world <= _num_World ? _level_World[static_cast<std::size_t>(world - 1)] : 0;
}

std::int32_t RynData::IntValue(const PreferenceValue& value, int dayOfYear) {
    switch (value.source) {
        case PreferenceSource::Fixed: return value.number;
        case PreferenceSource::WorldLevelCount: return _level_World.at(static_cast<std::size_t>(value.number - 1));
        case PreferenceSource::DayOfYear: return dayOfYear;
        case PreferenceSource::None: break;
    }
    throw std::logic_error("preference table value has no number");
}

}  // namespace ryn

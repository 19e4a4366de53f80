// The rows of the pop-up table.
#include "state/PopupTable.h"

#include <array>
#include <stdexcept>
#include <string>

#include "state/RynData.h"

namespace ryn::PopupTable {

namespace {

// In the order of PopupId.
const std::array kPopups{
    PopupSpec{PopupId::Language, "Language", {0, 0}, {0, -2000}, &RynData::IsLanguage, false},
    PopupSpec{PopupId::Settings, "Settings", {0, -50}, {2500, -50}, &RynData::IsSettings, false},
    PopupSpec{PopupId::Pause, "Pause", {0, -50}, {3500, -50}, &RynData::IsPaused, true},
    PopupSpec{PopupId::Hint, "Hint", {0, 0}, {2500, 1500}, &RynData::IsHintMenu, true},
    PopupSpec{PopupId::Solution, "Solution", {0, 0}, {2500, 1500}, &RynData::IsSolutionMenu, true},
    PopupSpec{PopupId::ExitDialog, "ExitDialog", {0, 0}, {3500, 0}, &RynData::IsExitDialog, false},
    PopupSpec{PopupId::DailyBonus, "DailyBonus", {0, 0}, {1500, 3000}, nullptr, false},
    PopupSpec{PopupId::MoreBonus, "MoreBonus", {0, 0}, {1500, 3000}, nullptr, false},
    PopupSpec{PopupId::FacebookReq, "FacebookReq", {0, 0}, {3500, 3000}, nullptr, false},
    PopupSpec{PopupId::ReviewReq, "ReviewReq", {0, 0}, {2500, 3000}, nullptr, false},
    PopupSpec{PopupId::NotiReq, "NotiReq", {0, 0}, {4500, 1500}, nullptr, false},
    PopupSpec{PopupId::ZelReq, "ZelReq", {0, 0}, {4500, 3000}, nullptr, false},
    // The board locks itself a second after the start (SelectTheme), after it has enabled touches.
    PopupSpec{PopupId::SelectTheme, "SelectTheme", {0, 0}, {-2500, 0}, nullptr, false},
    PopupSpec{PopupId::AgreeTermsPrivacy, "AgreeTermsPrivacy", {0, 0}, {0, -4000}, nullptr, false},
};

constexpr std::array kBackKeyOrder{PopupId::Language, PopupId::Settings, PopupId::Pause, PopupId::Hint,
                                   PopupId::Solution};

}  // namespace

const PopupSpec& Of(PopupId id) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= kPopups.size() || kPopups[index].id != id) {
        throw std::logic_error("pop-up table has no row for id " + std::to_string(index));
    }
    return kPopups[index];
}

std::span<const PopupSpec> All() { return kPopups; }

std::span<const PopupId> BackKeyOrder() { return kBackKeyOrder; }

}  // namespace ryn::PopupTable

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
    PopupEntry{PopupId::Language, "Language", {0, 0}, {0, -2000}, &RynData::IsLanguage, false},
    PopupEntry{PopupId::Settings, "Settings", {0, -50}, {2500, -50}, &RynData::IsSettings, false},
    PopupEntry{PopupId::Pause, "Pause", {0, -50}, {3500, -50}, &RynData::IsPaused, true},
    PopupEntry{PopupId::Hint, "Hint", {0, 0}, {2500, 1500}, &RynData::IsHintMenu, true},
    PopupEntry{PopupId::Solution, "Solution", {0, 0}, {2500, 1500}, &RynData::IsSolutionMenu, true},
    PopupEntry{PopupId::ExitDialog, "ExitDialog", {0, 0}, {3500, 0}, &RynData::IsExitDialog, false},
    PopupEntry{PopupId::DailyBonus, "DailyBonus", {0, 0}, {1500, 3000}, nullptr, false},
    PopupEntry{PopupId::MoreBonus, "MoreBonus", {0, 0}, {1500, 3000}, nullptr, false},
    PopupEntry{PopupId::FacebookReq, "FacebookReq", {0, 0}, {3500, 3000}, nullptr, false},
    PopupEntry{PopupId::ReviewReq, "ReviewReq", {0, 0}, {2500, 3000}, nullptr, false},
    PopupEntry{PopupId::NotiReq, "NotiReq", {0, 0}, {4500, 1500}, nullptr, false},
    PopupEntry{PopupId::ZelReq, "ZelReq", {0, 0}, {4500, 3000}, nullptr, false},
    // The board locks itself a second after the start (SelectTheme), after it has enabled touches.
    // Neither has a way out but a choice.
    PopupEntry{PopupId::SelectTheme, "SelectTheme", {0, 0}, {-2500, 0}, nullptr, false, PopupBack::Hold},
    PopupEntry{PopupId::AgreeTermsPrivacy, "AgreeTermsPrivacy", {0, 0}, {0, -4000}, nullptr, false, PopupBack::Hold},
};

// Popups::TopMost walks this order and stops at the first pop-up whose flag is true. Each id here
// has a flag in its row; one without a flag would be passed over every time, since IsOpen answers
// false for it.
constexpr std::array kBackKeyOrder{PopupId::Language, PopupId::Settings, PopupId::Pause, PopupId::Hint,
                                   PopupId::Solution};

}  // namespace

// The enum value doubles as the row index, so no search is needed: Pause is 2 and finds the third
// row. A row out of step with the enum throws instead of handing back another pop-up's positions
// and flag.
const PopupEntry& Of(PopupId id) {
    const auto index = static_cast<std::size_t>(id);
    // The size test has to stay first, because it keeps the id comparison from reading past the
    // end of the array.
    if (index >= kPopups.size() || kPopups[index].id != id) {
        throw std::logic_error("pop-up table has no row for id " + std::to_string(index));
    }
    // The row has static storage, so the reference stays valid for the whole run.
    return kPopups[index];
}

std::span<const PopupEntry> All() { return kPopups; }

std::span<const PopupId> BackKeyOrder() { return kBackKeyOrder; }

}  // namespace ryn::PopupTable

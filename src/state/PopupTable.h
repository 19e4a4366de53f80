// Every pop-up of the game with where its panel shows and where it is parked off screen, the RynData
// flag that says it is open, whether it stops play while open and what the back key does to it.
// Openers, Close buttons and the back key all read this one table, so a position is written down once.
#pragma once

#include <span>
#include <string_view>

#include "engine/Math.h"

namespace ryn {

enum class PopupId {
    Language,
    Settings,
    Pause,
    Hint,
    Solution,
    ExitDialog,
    DailyBonus,
    MoreBonus,
    FacebookReq,
    ReviewReq,
    NotiReq,
    ZelReq,
    SelectTheme,
    AgreeTermsPrivacy,
};

// What the back key does to an open pop-up: closes it as its own close or cancel does, or holds the
// press, so that nothing under it reacts and only its own buttons end it (a choice to be made).
enum class PopupBack { Close, Hold };

// One row of the table.
struct PopupEntry {
    PopupId id;
    std::string_view name;  // for log lines
    Vec2 shown;             // anchored position while open, reference pixels
    Vec2 parked;            // anchored position while closed, off screen
    bool* flag;             // RynData flag true while open, or nullptr
    bool stopsPlay;         // open: TouchEnabled false; close: TouchEnabled true
    PopupBack back = PopupBack::Close;
};

namespace PopupTable {

const PopupEntry& Of(PopupId id);
std::span<const PopupEntry> All();
// The pop-ups the back key closes, top-most first.
std::span<const PopupId> BackKeyOrder();

}  // namespace PopupTable
}  // namespace ryn

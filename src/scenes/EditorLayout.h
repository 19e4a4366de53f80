// Where the editor scene's parts sit, in reference pixels of the 1080 x 1920 layout. The board's
// nodes lie in y 380..1500 from the bottom, so with their discs they keep 360 px at the top and
// 320 px at the bottom free: the verdict, the reason and two rows of actions fill the top, the line
// kinds and the node kinds the bottom.
#pragma once

#include "engine/Math.h"

namespace ryn::EditorLayout {

// From the top centre.
inline constexpr float kVerdictY = -50;
inline constexpr float kVerdictFont = 46;
inline constexpr float kProblemY = -124;
inline constexpr float kProblemFont = 34;
inline constexpr float kTextWidth = 1040;
inline constexpr float kFirstActionRowY = -210;
inline constexpr float kActionRowStep = 95;
inline constexpr float kActionHeight = 84;
inline constexpr float kActionFont = 32;

// From the bottom centre: the line kinds above the node kinds.
inline constexpr float kLineRowY = 241;
inline constexpr float kNodeRowY = 83;
inline constexpr Vec2 kToolCell{140, 150};  // at most; narrower when a row holds more
inline constexpr float kCaptionFont = 30;

// Both bands are this wide, so they fit the narrowest screens.
inline constexpr float kRowWidth = 1070;

}  // namespace ryn::EditorLayout

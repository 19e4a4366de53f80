// Where the title scene's objects sit, in reference pixels of the 1080 x 1920 layout, from the
// canvas's centre: the title card, and the consent card that covers it whole when the pop-up is up
// (so no edge of the title peeks out behind the pop-up), a heading at its top and its rows below.
#pragma once

#include "engine/Math.h"

namespace ryn::InitLayout {

inline constexpr Vec2 kTitlePosition{0, 60};
inline constexpr Vec2 kTitleSize{820, 820};
inline constexpr float kTitleCorner = 90;

// The consent card, from the pop-up's centre (the pop-up itself is shown at the centre).
inline constexpr Vec2 kConsentCardPosition{kTitlePosition.x, kTitlePosition.y};
inline constexpr Vec2 kConsentCardSize{960, kTitleSize.y + 20};
inline constexpr float kConsentRowWidth = 860;
inline constexpr float kConsentRowHeight = 130;
inline constexpr float kConsentTitleY = 355;
inline constexpr float kTermsRowY = 190;
inline constexpr float kPrivacyRowY = 25;
inline constexpr Vec2 kAgreeAllPosition{0, -180};
inline constexpr Vec2 kAgreeAllSize{600, 150};

}  // namespace ryn::InitLayout

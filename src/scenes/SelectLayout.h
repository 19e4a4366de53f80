// Where the world and level selection screens' objects sit, in reference pixels of the 1080 x 1920
// layout: a top row with the back button and the heading, then a paging scroll view one page wide.
#pragma once

#include "engine/Math.h"

namespace ryn::SelectLayout {

// Top row, anchored at the canvas's top centre.
inline constexpr Vec2 kBackButtonPosition{-430, -150};
inline constexpr Vec2 kHeadingPosition{0, -150};
inline constexpr Vec2 kHeadingSize{640, 130};

// The scroll view, anchored at the centre; the page is the grid cell, without spacing, so one page
// is one cell width.
inline constexpr Vec2 kViewPosition{0, -60};
inline constexpr Vec2 kPageSize{1080, 1340};
inline constexpr Vec2 kDotsPosition{0, -800};
inline constexpr float kDotSize = 22;
inline constexpr float kDotSpacing = 46;

// A world page's card and what is on it, from the page's centre.
inline constexpr Vec2 kCardSize{820, 1180};
inline constexpr Vec2 kWorldNamePosition{0, 300};
inline constexpr Vec2 kWorldNameSize{760, 320};
inline constexpr Vec2 kCountsPosition{0, -40};
inline constexpr Vec2 kCompletePosition{0, -200};
inline constexpr Vec2 kNewLevelsPosition{0, 500};
inline constexpr Vec2 kLockShacklePosition{0, 90};
inline constexpr Vec2 kLockBodyPosition{0, -20};
inline constexpr Vec2 kLockLabelPosition{0, -215};
inline constexpr Vec2 kLockProgressPosition{0, -355};

// A level page: 4 columns by 5 rows of level buttons.
inline constexpr int kLevelColumns = 4;
inline constexpr Vec2 kLevelButtonSize{200, 200};
inline constexpr Vec2 kLevelButtonSpacing{46, 46};

}  // namespace ryn::SelectLayout

// Where the block scenes' objects sit, in reference pixels of the 1080 x 1920 layout. The play
// scene's 20 x 12 grid of 84-pixel cells (1008 x 1680) hangs 40 below the top; its rows 0 and 1 hold
// the top bar (blocks never go there), and the buttons sit in the 200 pixels below it.
#pragma once

#include "engine/Math.h"

namespace ryn::ZelLayout {

inline constexpr float kCell = 84;
inline constexpr float kGridTop = 40;
inline constexpr Vec2 kGridSize{kCell * 12, kCell * 20};
inline constexpr Vec2 kGridCentre{0, -kGridTop - kGridSize.y / 2};  // from the canvas's top centre
inline constexpr float kCellCorner = 10;
inline constexpr float kOutlineSize = 100;      // board border, behind the cells
inline constexpr float kBlockOutlineSize = 96;  // a resting block's frame, behind its shadow

// Top bar (rows 0 and 1), from the canvas's top centre. Its buttons, the level and the coins share
// row 0, so row 1 is left whole to the hint line. The back button and the coins sit in from the
// layout's edges, not the window's, so a wide window keeps them by the grid as the line mode does.
inline constexpr float kRow0Y = -kGridTop - kCell / 2;
inline constexpr float kRow1Y = -kGridTop - kCell * 1.5f;
inline constexpr Vec2 kTopButtonSize{104, 104};
inline constexpr float kTopButtonInset = 100;
inline constexpr float kLayoutHalfWidth = 540;
inline constexpr float kBackButtonX = -kLayoutHalfWidth + kTopButtonInset;
inline constexpr float kCoinsX = kLayoutHalfWidth - kTopButtonInset - 60;
inline constexpr float kStepButtonX = 190;
inline constexpr Vec2 kStepButtonSize{96, 96};

// Bottom buttons, from the canvas's bottom centre.
inline constexpr float kButtonY = 100;
inline constexpr float kButtonSpacing = 205;
inline constexpr Vec2 kButtonSize{185, 112};

// The tutorial and tip panel, over grid rows 16 to 18 (teaching levels keep them free).
inline constexpr Vec2 kGuidePosition{0, -kGridTop - kCell * 17.5f};
inline constexpr Vec2 kGuideSize{1000, 300};
inline constexpr float kSwatch = 64;

// Clear show.
inline constexpr Vec2 kClearMenuSize{820, 640};
inline constexpr float kClearImageSize = 200;

// Level list: 4 columns of 5 rows.
inline constexpr int kListColumns = 4;
inline constexpr float kListButton = 200;
inline constexpr float kListSpacing = 236;
inline constexpr float kListTopY = 560;  // first row's centre below the top

}  // namespace ryn::ZelLayout

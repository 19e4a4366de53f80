// Where the play scene's objects sit and how big they are, in reference pixels of the 1080 x 1920
// layout, and the widths of its lines in world units. The board's nodes lie in x 100..980 and
// y 380..1500 (from the bottom-left corner); the top bar stays above and the buttons below.
#pragma once

#include "engine/Math.h"
#include "linerules/PieceSizes.h"

namespace ryn::PlayLayout {

// Board pieces.
inline constexpr float kNodeSize = PieceSizes::kNodeSize;
inline constexpr float kNodeTouchRadius = 62;    // collider radius, local pixels
inline constexpr float kEdgeWidth = 0.11f;       // world units, also the open purple edge
inline constexpr float kSegmentWidth = 0.11f;    // drawn over the edge it covers
inline constexpr float kSegmentCasing = 0.035f;  // the stroke-coloured band beyond it on each side
inline constexpr float kPointerLineWidth = 0.07f;
inline constexpr float kPointerLineHalo = 0.025f;  // the band in the board's colour on each side
// One-way arrows, pointing along +x: as long as the room the level generator keeps for them, and as
// broad as the room it keeps between a sign's centre and other lines (30 either side) allows.
inline constexpr Vec2 kArrowSize{PieceSizes::kArrowLength, 60};
// The band in the board's colour round an arrow of either kind, so its tip stands apart from its line.
inline constexpr float kArrowHalo = 4;
inline constexpr Vec2 kGreenArrowSize{PieceSizes::kGreenArrowLength, 66};
inline constexpr float kMagentaSignSize = PieceSizes::kMagentaSignSize;
inline constexpr float kMarkerSize = 168;  // hint and solution rings
inline constexpr float kCurrentMarkerSize = 150;
inline constexpr float kEffectSize = 130;
inline constexpr float kPointerSize = 46;
inline constexpr float kNodeLabelSize = 58;  // start label and purple counter

// Top bar, anchored at the top centre. The pause button and the star-coin display sit lower while
// advertising is on (room for the banner); the game moves them up when it is off. The level text sits
// between them, its box clear of the highest nodes (y 1500 plus a node radius).
inline constexpr Vec2 kLevelTextPosition{0, -255};
inline constexpr Vec2 kLevelTextSize{480, 130};
inline constexpr Vec2 kPausePosition{-460, -250};
inline constexpr Vec2 kStarCoinPosition{380, -250};
inline constexpr Vec2 kPauseSize{112, 112};
inline constexpr Vec2 kStarCoinSize{250, 100};

// Bottom buttons, anchored at the bottom centre.
inline constexpr float kButtonRowY = 210;
inline constexpr float kButtonSpacing = 240;
inline constexpr float kButtonSize = 150;
inline constexpr float kCaptionY = 96;

// The dead-end note, anchored at the bottom centre: above the buttons, below the lowest nodes.
inline constexpr Vec2 kDeadEndNotePosition{0, 310};
inline constexpr Vec2 kDeadEndNoteSize{1000, 52};

// Results panel, anchored at the centre; the game moves it in to (0, -50).
inline constexpr Vec2 kPanelParked{0, 6000};  // far enough that its backdrop is off screen too
inline constexpr Vec2 kPanelSize{880, 1100};

// The shared picture, drawn off screen.
inline constexpr Vec2 kSharePictureParked{4000, 0};
inline constexpr Vec2 kSharePictureSize{900, 900};

}  // namespace ryn::PlayLayout

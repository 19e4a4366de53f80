// The line puzzle's colours: 7 node colours (by node type, then the colour-blind green) and 12 edge
// colours (white-theme entries, colour-blind entries, black-theme entries). The play scene fills
// ColorSet's lists from these. The colour-blind green is a bluish green and the colour-blind stroke a
// dark vermilion, both picked to stay apart from their neighbours for red-green colour blindness.
#pragma once

#include <array>

#include "engine/Math.h"

namespace ryn::LinePalette {

inline constexpr std::array<Color, 7> Nodes{{
    {0.20f, 0.45f, 0.90f, 1},  // 0 BLUE
    {0.98f, 0.80f, 0.10f, 1},  // 1 YELLOW
    {0.20f, 0.72f, 0.35f, 1},  // 2 GREEN
    {0.85f, 0.20f, 0.70f, 1},  // 3 MAGENTA
    {0.55f, 0.30f, 0.85f, 1},  // 4 PURPLE
    {0.72f, 0.74f, 0.78f, 1},  // 5 SILVER
    {0.00f, 0.62f, 0.45f, 1},  // 6 GREEN in colour-blind mode
}};

inline constexpr std::array<Color, 12> Edges{{
    {0.30f, 0.30f, 0.33f, 1},  // 0 plain edge and arrow, white theme
    {0.10f, 0.30f, 0.65f, 1},  // 1 double edge and arrow, white theme
    {1.00f, 0.62f, 0.00f, 1},  // 2 orange edge and its stroke segment
    {0.15f, 0.68f, 0.30f, 1},  // 3 green arrow edge and sign
    {0.85f, 0.15f, 0.65f, 1},  // 4 magenta edges
    {0.50f, 0.25f, 0.80f, 1},  // 5 purple edge
    {0.75f, 0.25f, 0.05f, 1},  // 6 stroke segment, colour-blind mode
    {0.90f, 0.20f, 0.20f, 1},  // 7 stroke segment, white theme
    {0.00f, 0.62f, 0.45f, 1},  // 8 green arrow edge and sign, colour-blind mode
    {0.85f, 0.85f, 0.88f, 1},  // 9 plain edge and arrow, black theme
    {0.55f, 0.75f, 1.00f, 1},  // 10 double edge and arrow, black theme
    {1.00f, 0.38f, 0.38f, 1},  // 11 stroke segment, black theme
}};

}  // namespace ryn::LinePalette

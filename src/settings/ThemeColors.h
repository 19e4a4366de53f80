// The colours the settings and theme components paint with: the four theme colours and the two
// looks of a settings toggle.
#pragma once

#include "engine/Math.h"

namespace ryn::ThemeColors {

inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color LightGrey{0.8f, 0.8f, 0.8f, 1};

inline constexpr Color ToggleOn = Color::FromBytes(50, 70, 240, 255);
inline constexpr Color ToggleOff = Color::FromBytes(127, 127, 127, 255);

}  // namespace ryn::ThemeColors

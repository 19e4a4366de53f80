// The block mode's colours: ten block colour sets (a light, a middle and a deep shade of one hue
// each, for the three steps) and the board's colours for the theme in force.
#pragma once

#include "state/Theme.h"

namespace ryn {

class BlockColor;
class MapColor;

namespace ZelPalette {

void FillBlockColors(BlockColor& colors);
void FillMapColors(MapColor& colors, THEME theme);

}  // namespace ZelPalette
}  // namespace ryn

// The play scene's colours for the white and black themes: background, texts, buttons and panels.
// The texts of the top bar follow the game's rule (dark grey on white, white on black).
#pragma once

#include "engine/Math.h"
#include "state/Theme.h"

namespace ryn {

struct PlayTheme {
    Color background;
    Color text;
    Color buttonFill;
    Color buttonGlyph;
    Color caption;
    Color panel;
    Color panelText;
    Color accent;  // the panel's main button

    static const PlayTheme& For(THEME theme);
};

}  // namespace ryn

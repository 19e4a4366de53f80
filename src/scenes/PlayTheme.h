// The colours of every scene for the white and black themes: background, texts, buttons and panels.
// The texts follow the game's rule (dark grey on white, white on black). The scene frame picks the
// one for RynData's theme.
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

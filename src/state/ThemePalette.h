// The one palette of each theme: every scene and controller takes its colours from the roles here.
// The texts follow the game's rule (dark grey on white, white on black). The title and the main menu
// stand on the plain white or black, the colour the fade between scenes also takes; every other scene
// stands on the softer background. The settings' cards and the exit dialog stay light in both themes,
// so what stands on them takes the white theme's colours.
#pragma once

#include "engine/Math.h"
#include "state/Theme.h"

namespace ryn {

struct ThemePalette {
    // A role a builder names for an element, so a theme flip can repaint it from the new palette.
    using Role = Color ThemePalette::*;

    Color background;
    Color text;
    Color buttonFill;
    Color buttonGlyph;
    Color caption;
    Color panel;
    Color panelText;
    Color accent;           // the panel's main button
    Color plainBackground;  // the title, the main menu and the fade
    Color plainText;        // the main menu's title on the plain background
    Color lightCard;        // the settings' cards and the exit dialog
    Color starEmpty;        // the results star's points not yet reached
    // The settings' pills and outlines, the same in both themes.
    Color toggleOn;
    Color toggleOff;
    Color outline;

    static const ThemePalette& For(THEME theme);
    // The palette of the theme in force (RynData's).
    static const ThemePalette& Current();
};

}  // namespace ryn

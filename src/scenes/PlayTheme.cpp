// Theme colours of the game's scenes.
#include "scenes/PlayTheme.h"

namespace ryn {

namespace {

// Shared by the white theme's text, glyphs and panel text, so a change here moves all three
// together.
constexpr Color kDarkGrey = Color::FromBytes(50, 50, 50);

constexpr PlayTheme kWhite{
    Color::FromBytes(246, 246, 243),  // background
    kDarkGrey,                        // text
    Color::FromBytes(228, 228, 224),  // buttonFill
    kDarkGrey,                        // buttonGlyph
    Color::FromBytes(120, 120, 118),  // caption
    Colors::White,                    // panel
    kDarkGrey,                        // panelText
    Color::FromBytes(51, 115, 230),   // accent
};

// The values follow the member order labelled in kWhite; two swapped colours would still compile.
constexpr PlayTheme kBlack{
    Color::FromBytes(20, 21, 26),
    Colors::White,
    Color::FromBytes(46, 48, 56),
    Colors::White,
    Color::FromBytes(150, 152, 160),
    Color::FromBytes(36, 38, 46),
    Colors::White,
    Color::FromBytes(70, 135, 245),
};

}  // namespace

// Any value but BLACK gets the white theme. The reference is to a constant, so callers may keep
// it.
const PlayTheme& PlayTheme::For(THEME theme) { return theme == THEME::BLACK ? kBlack : kWhite; }

}  // namespace ryn

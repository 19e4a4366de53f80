// The two themes' palettes.
#include "state/ThemePalette.h"

#include "state/RynData.h"

namespace ryn {

namespace {

constexpr Color kDarkGrey = Color::FromBytes(50, 50, 50);
constexpr Color kToggleOn = Color::FromBytes(50, 70, 240, 255);
constexpr Color kToggleOff = Color::FromBytes(127, 127, 127, 255);
constexpr Color kOutline{0.5f, 0.5f, 0.5f, 1};

constexpr ThemePalette kWhite{
    Color::FromBytes(246, 246, 243),  // background
    kDarkGrey,                        // text
    Color::FromBytes(228, 228, 224),  // buttonFill
    kDarkGrey,                        // buttonGlyph
    Color::FromBytes(120, 120, 118),  // caption
    Colors::White,                    // panel
    kDarkGrey,                        // panelText
    Color::FromBytes(51, 115, 230),   // accent
    Colors::White,                    // plainBackground
    Colors::Black,                    // plainText
    Colors::White,                    // lightCard
    Color::FromBytes(226, 226, 222),  // starEmpty
    kToggleOn,
    kToggleOff,
    kOutline,
};

constexpr ThemePalette kBlack{
    Color::FromBytes(20, 21, 26),
    Colors::White,
    Color::FromBytes(46, 48, 56),
    Colors::White,
    Color::FromBytes(150, 152, 160),
    Color::FromBytes(36, 38, 46),
    Colors::White,
    Color::FromBytes(70, 135, 245),
    Colors::Black,
    Colors::White,
    Color{0.8f, 0.8f, 0.8f, 1},
    Color::FromBytes(66, 68, 78),
    kToggleOn,
    kToggleOff,
    kOutline,
};

}  // namespace

const ThemePalette& ThemePalette::For(THEME theme) { return theme == THEME::BLACK ? kBlack : kWhite; }

const ThemePalette& ThemePalette::Current() { return For(RynData::Theme); }

}  // namespace ryn

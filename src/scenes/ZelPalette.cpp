// The colour sets' values.
#include "scenes/ZelPalette.h"

#include <array>

#include "blockpuzzle/BlockColor.h"

namespace ryn::ZelPalette {

namespace {

// Holds the block and map colours and writes them into the tables passed in. FillBlockColors turns
// each row of three shades into one colour set, keeping the rows' order, and FillMapColors writes
// a single set chosen by theme. Both replace what the table held, so they can be called again.
struct Shades {
    Color light, middle, deep;
};

// A row's place here becomes its index in ColorSetList, so reordering rows recolours whatever
// refers to a set by index. The size is written out: a row too many won't compile, but a row too
// few leaves a default-made one at the end.
constexpr std::array<Shades, 10> kSets{{
    {Color::FromBytes(166, 206, 250), Color::FromBytes(78, 146, 236), Color::FromBytes(22, 76, 178)},   // blue
    {Color::FromBytes(250, 182, 170), Color::FromBytes(236, 104, 88), Color::FromBytes(176, 36, 30)},   // red
    {Color::FromBytes(178, 226, 168), Color::FromBytes(96, 184, 92), Color::FromBytes(30, 118, 52)},    // green
    {Color::FromBytes(214, 190, 244), Color::FromBytes(150, 104, 222), Color::FromBytes(86, 40, 160)},  // violet
    {Color::FromBytes(252, 214, 150), Color::FromBytes(244, 160, 56), Color::FromBytes(190, 96, 10)},   // orange
    {Color::FromBytes(160, 226, 222), Color::FromBytes(52, 176, 170), Color::FromBytes(8, 110, 110)},   // teal
    {Color::FromBytes(248, 188, 214), Color::FromBytes(232, 100, 158), Color::FromBytes(164, 24, 92)},  // pink
    {Color::FromBytes(188, 196, 242), Color::FromBytes(104, 118, 214), Color::FromBytes(40, 48, 140)},  // indigo
    {Color::FromBytes(218, 230, 150), Color::FromBytes(162, 186, 54), Color::FromBytes(92, 112, 10)},   // lime
    {Color::FromBytes(226, 200, 170), Color::FromBytes(176, 126, 80), Color::FromBytes(106, 64, 30)},   // brown
}};

}  // namespace

void FillBlockColors(BlockColor& colors) {
    // Without this a second call would append, giving 20 sets instead of 10.
    colors.ColorSetList.clear();
    for (const Shades& s : kSets) {
        colors.ColorSetList.push_back({{{Block::STEP1, s.light}, {Block::STEP2, s.middle}, {Block::STEP3, s.deep}}});
    }
}

void FillMapColors(MapColor& colors, THEME theme) {
    // Every theme other than BLACK gets the light values.
    const bool dark = theme == THEME::BLACK;
    // The assignment replaces the whole list with one set of three entries, so no clearing is
    // needed first.
    colors.MapColorSetList = {{{
        {Map::STEP0, dark ? Color::FromBytes(58, 60, 68) : Color::FromBytes(222, 219, 212)},
        {Map::OUTLINE, dark ? Color::FromBytes(96, 98, 108) : Color::FromBytes(176, 171, 162)},
        {Map::OUTLINE_BLOCK, dark ? Color::FromBytes(200, 200, 208) : Color::FromBytes(128, 122, 114)},
    }}};
}

}  // namespace ryn::ZelPalette

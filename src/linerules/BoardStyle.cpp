// Edge-line and segment colour rules of the board.
#include "linerules/BoardStyle.h"

#include "linerules/EdgeCode.h"

namespace ryn {

namespace EdgeColor {
// These values are positions in the edge colour list, so reordering that list means renumbering
// here. Black-theme variants sit at unrelated positions, not at a fixed offset.
constexpr int Plain = 0;
constexpr int Double = 1;
constexpr int Orange = 2;
constexpr int Green = 3;
constexpr int Magenta = 4;
constexpr int Purple = 5;
constexpr int StrokeColourBlind = 6;
constexpr int Stroke = 7;
constexpr int GreenColourBlind = 8;
constexpr int PlainBlack = 9;
constexpr int DoubleBlack = 10;
constexpr int StrokeBlack = 11;
}  // namespace EdgeColor

// Each node pair is visited through both of its cells, and at most one of them may yield the line.
// The cell below the diagonal normally draws it; a cell above draws only when its reverse is
// empty. A 1 in [2][5] with 0 in [5][2] gives an arrow from 2 to 5.
std::optional<EdgeLine> EdgeLineOf(std::int32_t v, std::int32_t w, std::int32_t r, std::int32_t c, BoardLook look) {
    const bool below = r > c;
    const bool above = r < c;
    switch (v) {
        case EdgeCode::Plain:
            // A 1 facing an open magenta edge (3) yields here, because the 3 draws the pair's line
            // from either side of the diagonal.
            if ((below && w != EdgeCode::MagentaOpen) || (above && w == 0)) {
                return EdgeLine{look.black ? EdgeColor::PlainBlack : EdgeColor::Plain, w == 0};
            }
            return std::nullopt;
        case EdgeCode::Double:
            if (below || (above && w == 0))
                return EdgeLine{look.black ? EdgeColor::DoubleBlack : EdgeColor::Double, w == 0, true};
            return std::nullopt;
        case EdgeCode::MagentaOpen:
            if (below || (above && w == EdgeCode::Plain)) return EdgeLine{EdgeColor::Magenta, false};
            return std::nullopt;
        case EdgeCode::MagentaClosed:
            if (below || (above && w == 0)) return EdgeLine{EdgeColor::Magenta, false};
            return std::nullopt;
        case EdgeCode::GreenArrow:
            if (below || (above && w == 0)) return EdgeLine{GreenArrowColorIndex(look), false};
            return std::nullopt;
        case EdgeCode::Orange:
            if (below) return EdgeLine{EdgeColor::Orange, false};
            return std::nullopt;
        default: return std::nullopt;
    }
}

int SegmentColorIndex(SegmentKind kind, BoardLook look) {
    switch (kind) {
        case SegmentKind::DoubleKept: return look.black ? EdgeColor::PlainBlack : EdgeColor::Plain;
        case SegmentKind::Orange: return EdgeColor::Orange;
        case SegmentKind::Stroke: break;
    }
    // Colour-blind mode is tested before the theme, so with both on a stroke gets 6, not 11. Kept
    // double and orange segments have already returned and ignore this mode.
    if (look.colourBlind) return EdgeColor::StrokeColourBlind;
    return look.black ? EdgeColor::StrokeBlack : EdgeColor::Stroke;
}

int GreenArrowColorIndex(BoardLook look) { return look.colourBlind ? EdgeColor::GreenColourBlind : EdgeColor::Green; }

int PurpleEdgeColorIndex() { return EdgeColor::Purple; }

// A cell of 13 gives counter 3, and 10 gives 0, an open edge. The caller must pass a purple cell.
std::int32_t PurpleCounterOf(std::int32_t cell) { return cell - EdgeCode::PurpleOpen; }

}  // namespace ryn

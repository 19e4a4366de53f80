// Where the board draws the signs of a level's lines, as the play scene places them: a one-way arrow
// and the green arrow 3/8 of the way from the tail, the magenta O and X at the middle of their lines,
// the purple line's dots all along it. A sign shows only when its line is long enough, it sits clear
// of every node disc and no other line runs close past it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levelgen/BoardLines.h"
#include "levelgen/Point.h"
#include "linerules/LevelModel.h"

namespace ryn::levelgen {

enum class SignKind { Arrow, GreenArrow, MagentaMark, PurpleDots };

struct LineSign {
    BoardLine line;
    SignKind kind = SignKind::Arrow;
    Point centre;
    double radius = 0.0;  // half the sign's length along its line
    double length = 0.0;  // of the line that carries it
};

// The sign of the line from `tail` to `head` of this kind.
LineSign SignOn(const BoardLine& line, SignKind kind, Point tail, Point head);

std::vector<LineSign> LineSignsOf(const LevelModel& level);

// What keeps one sign from showing on this board; nothing when it shows.
std::optional<std::string> SignFault(const LineSign& sign, const std::vector<Point>& nodes,
                                     const std::vector<Segment>& lines, const std::vector<BoardLine>& lineEnds);

// The first sign of the level that does not show.
std::optional<std::string> CheckSigns(const LevelModel& level);

// The shortest line that carries a sign; 0 when none does.
double ShortestSignedLine(const LevelModel& level);

}  // namespace ryn::levelgen

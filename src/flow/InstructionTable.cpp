// The instruction schedule.
#include "flow/InstructionTable.h"

#include <array>

namespace ryn::InstructionTable {

namespace {

// Finds a level's instruction by scanning a fixed table, where a row may carry a condition on
// stored progress that suppresses its text.
enum class Unless { Nothing, World1Past71, World2Past61 };

struct Row {
    int world;
    int level;
    int text;
    Unless unless;
};

// Text 4 belongs to 1-71 and comes again at 2-4 for a player whose world 1 progress is 71 or less;
// text 6 repeats at 3-1 in the same way. Each world and level pair has one row.
constexpr std::array kRows{
    Row{1, 1, 1, Unless::Nothing},  Row{1, 21, 2, Unless::Nothing},     Row{1, 41, 3, Unless::Nothing},
    Row{1, 71, 4, Unless::Nothing}, Row{2, 1, 5, Unless::Nothing},      Row{2, 4, 4, Unless::World1Past71},
    Row{2, 61, 6, Unless::Nothing}, Row{3, 1, 6, Unless::World2Past61}, Row{4, 1, 7, Unless::Nothing},
    Row{5, 1, 8, Unless::Nothing},  Row{6, 1, 9, Unless::Nothing},
};

bool Skipped(Unless unless, int world1Progress, int world2Progress) {
    switch (unless) {
        case Unless::World1Past71: return world1Progress > 71;  // level 71 of world 1 cleared
        case Unless::World2Past61: return world2Progress > 61;
        case Unless::Nothing: break;
    }
    return false;
}

}  // namespace

std::optional<int> For(int world, int level, int world1Progress, int world2Progress) {
    for (const Row& row : kRows) {
        if (row.world != world || row.level != level) continue;
        // A suppressed row ends the search, so a second row for the same level would not be tried.
        if (Skipped(row.unless, world1Progress, world2Progress)) return std::nullopt;
        return row.text;
    }
    return std::nullopt;
}

}  // namespace ryn::InstructionTable

// Checks a folder of shipped levels: every file of every world is there, reads with the game's
// reader, is written in the exact file format, has a solution that replays through StrokeRules to a
// clear on its last step, is quick for the solver, asks for every line, keeps the board rules with
// every sign in view, cannot be solved round its warps, needs the mechanic it teaches; and the whole
// set follows the mechanics schedule with practice before mixing, repeats no graph, has few
// levels any stroke clears, and rises through each world by each of the three difficulty measures.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levelgen/MechanicSchedule.h"

namespace ryn::levelgen {

struct VerifyFailure {
    std::string file;  // the level file, or the world, the failure belongs to
    std::string reason;
};

std::vector<VerifyFailure> VerifyLevels(const std::filesystem::path& dir);

// The checks one level file must pass on its own, as level `id`; the empty string when it passes.
std::string VerifyLevelText(const std::string& text, LevelId id);

}  // namespace ryn::levelgen

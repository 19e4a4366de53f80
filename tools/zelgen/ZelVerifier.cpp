// Level and level-set checks.
#include "zelgen/ZelVerifier.h"

#include <algorithm>
#include <set>

#include "blockrules/BlockRules.h"
#include "blockrules/ZelLevelReader.h"
#include "levelgen/LevelFile.h"
#include "levelgen/RankCorrelation.h"
#include "zelgen/LevelPlans.h"
#include "zelgen/ZelGenerator.h"
#include "zelgen/ZelGrade.h"
#include "zelgen/ZelSolver.h"

namespace ryn::zelgen {

namespace {

// Any non-zero mark above the first board row counts here, not only the 1 that the solver takes as
// a board cell.
bool BoardInDragArea(const ZelLevel& level) {
    for (int r = 0; r < kFirstBoardRow; ++r) {
        for (int c = 0; c < kZelColumns; ++c) {
            if (level.shape[r][c] != 0) return false;
        }
    }
    return true;
}

// Works on copies, because placing the blocks changes the map. All blocks are placed before the
// cells are checked, so starts that overlap are judged by their sum: strength 2 over a pre-filled
// 2 makes 4 and fails.
bool StartsInDragArea(const ZelLevel& level) {
    ZelGrid map = level.values;
    std::vector<BlockData> blocks = level.blocks;
    BlockRules rules(map, level.shape, level.rect, blocks);
    rules.PlaceAtInitial();
    for (const BlockData& b : blocks) {
        if (b.initialPositionRow < kFirstBoardRow) return false;
    }
    for (const auto& row : map) {
        for (const int v : row) {
            if (v > BlockRules::kFull) return false;
        }
    }
    return true;
}

// Plays the blocks in list order and stops at the first one refused. The positions come from the
// level itself, not from the working copy handed to the rules.
bool FitPositionsClear(const ZelLevel& level) {
    ZelGrid map = level.values;
    std::vector<BlockData> blocks = level.blocks;
    BlockRules rules(map, level.shape, level.rect, blocks);
    for (const BlockData& b : level.blocks) {
        // Offer has to accept the position before the strength is added; isClear then judges the
        // map with every block down.
        if (!rules.Offer(b.blockId, b.fitPositionRow, b.fitPositionColumn)) return false;
        rules.AddRGBtoMap(b.blockId);
    }
    return rules.isClear();
}

}  // namespace

// Gathers every fault instead of stopping at the first, so one run shows all that is wrong with a
// level.
std::vector<std::string> VerifyLevel(int number, const ZelLevel& level) {
    std::vector<std::string> faults;
    if (!BoardInDragArea(level)) faults.push_back("the board reaches rows 0 or 1, outside the drag area");
    if (!StartsInDragArea(level)) faults.push_back("the blocks do not all start in the drag area with cells at most 3");
    if (!FitPositionsClear(level)) faults.push_back("the recorded fit positions do not clear the board");
    // One solution is proof enough, so a cap of 1 ends the search as soon as it is found.
    const SolveResult solved = Solve(level, 1);
    // A level that is not tight is never searched and also reports 0 solutions, so the order of
    // these tests keeps it from being called unsolvable as well.
    if (!solved.tight)
        faults.push_back("the blocks' strengths do not add up to what the board needs");
    else if (solved.solutions == 0)
        faults.push_back("the solver finds no solution");
    if (number <= kTeachingLevels && (level.blocks.size() < 2 || level.blocks.size() > 3)) {
        faults.push_back("a teaching level holds " + std::to_string(level.blocks.size()) + " blocks, not 2 or 3");
    }
    return faults;
}

std::vector<std::string> VerifyRamp(const std::vector<LevelGrade>& grades) {
    std::vector<std::string> faults;
    std::vector<double> scores;
    const auto name = [](std::size_t i) { return "level " + std::to_string(i + 1); };
    for (std::size_t i = 0; i < grades.size(); ++i) {
        const LevelGrade& g = grades[i];
        scores.push_back(g.score);
        // Index 0 is level 1, so indexes 0 to 2 are the teaching levels. Their scores still count
        // towards the rank correlation.
        const bool teaching = static_cast<int>(i) < kTeachingLevels;
        if (!teaching && g.randomChance > kMostRandomChance) {
            faults.push_back(name(i) + ": random placements clear it with chance " + std::to_string(g.randomChance) +
                             ", over 1 in 1,000");
        }
        // Skipping the teaching levels also keeps i - 1 in range, since i is at least 3 here.
        // Level 4 is compared with level 3, and equal figures pass.
        if (!teaching && g.figure < grades[i - 1].figure) {
            faults.push_back(name(i) + ": difficulty " + std::to_string(g.figure) + " is under level " +
                             std::to_string(i) + "'s " + std::to_string(grades[i - 1].figure));
        }
    }
    // The checks below speak about the whole set and need its last level, so a shorter list
    // returns with only the faults found so far.
    if (grades.size() != kLevelCount) return faults;
    const auto hardest = std::max_element(grades.begin(), grades.end(),
                                          [](const LevelGrade& a, const LevelGrade& b) { return a.figure < b.figure; });
    // Only a strictly greater figure is a fault: an earlier level may tie with the last one.
    if (hardest->figure > grades.back().figure)
        faults.push_back(name(static_cast<std::size_t>(hardest - grades.begin())) + " is harder than level 20");
    const double rho = levelgen::RankCorrelationWithIndex(scores);
    if (rho < kMinRankCorrelation)
        faults.push_back("guesswork scores rise with rank correlation " + std::to_string(rho) + ", below 0.8");
    return faults;
}

// A file that is missing or does not read is noted and skipped, so the remaining files are still
// checked.
std::vector<std::string> VerifyFolder(const std::filesystem::path& folder) {
    std::vector<std::string> faults;
    std::set<std::string> boards;
    std::vector<LevelGrade> grades;
    for (int n = 1; n <= kLevelCount; ++n) {
        const std::filesystem::path path = folder / (std::to_string(n) + ".txt");
        const auto text = levelgen::ReadFileText(path);
        if (!text) {
            faults.push_back(path.string() + ": missing");
            continue;
        }
        const ZelLevelReadResult read = ReadZelLevel(*text);
        if (!read.ok) {
            faults.push_back(path.string() + ":" + std::to_string(read.line) + ": " + read.reason);
            continue;
        }
        for (const std::string& fault : VerifyLevel(n, read.level)) faults.push_back(path.string() + ": " + fault);
        // insert reports false when the key is already there, so the later of two equal boards is
        // the one named.
        if (!boards.insert(LevelKey(read.level)).second)
            faults.push_back(path.string() + ": same board as an earlier level");
        // A level with faults is graded all the same. Only unread files leave a gap, so a full
        // list has level n at index n - 1, as VerifyRamp expects.
        grades.push_back(GradeLevel(read.level));
    }
    // The ramp is only judged on a whole set: a missing level would shift every comparison.
    if (grades.size() != kLevelCount) return faults;
    for (const std::string& fault : VerifyRamp(grades)) faults.push_back(folder.string() + ": " + fault);
    return faults;
}

}  // namespace ryn::zelgen

// zelgen: builds, grades, checks and solves the block colour levels.
//   zelgen generate [--out DIR]   rewrite the 20 level files
//   zelgen grade [DIR]            print every level's grade and the rank correlation
//   zelgen verify [DIR]           check every shipped level
//   zelgen solve FILE             solve one level file
//   zelgen replay FILE MOVE...    play lifts and drops, print the values and refusals
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "blockrules/ZelLevelReader.h"
#include "levelgen/LevelFile.h"
#include "levelgen/RankCorrelation.h"
#include "zelgen/LevelPlans.h"
#include "zelgen/LevelSet.h"
#include "zelgen/ZelGrade.h"
#include "zelgen/ZelReplay.h"
#include "zelgen/ZelSolver.h"
#include "zelgen/ZelVerifier.h"

namespace fs = std::filesystem;
using namespace ryn;
using namespace ryn::zelgen;

namespace {

constexpr const char* kUsage =
    "usage: zelgen generate [--out DIR]\n"
    "       zelgen grade [DIR]\n"
    "       zelgen verify [DIR]\n"
    "       zelgen solve FILE\n"
    "       zelgen replay FILE MOVE...   (MOVE: L<block>, D<block>@<row>,<col>, R = reset)\n";

// Exit code 2 marks a call that could not be understood, while the commands return 1 when the work
// itself fails.
int Usage() {
    std::cerr << kUsage;
    return 2;
}

// Reports the problem itself, so callers only need to return when the result is empty.
std::optional<ZelLevel> ReadLevelFile(const fs::path& path) {
    const std::optional<std::string> text = levelgen::ReadFileText(path);
    // An unreadable file is parsed as empty text just so that read exists for the message. The
    // test below checks text too, so such a file fails whatever the reader makes of an empty
    // string.
    const ZelLevelReadResult read = ReadZelLevel(text.value_or(""));
    if (!text || !read.ok) {
        std::cerr << path.string() << ":" << read.line << ": " << (text ? read.reason : "cannot be read") << "\n";
        return std::nullopt;
    }
    return read.level;
}

// The names must stay in the order of PrintGrade's arguments; solverEffort is the node count and
// difficulty is the figure.
void PrintGradeHeader() {
    std::printf(
        "level blocks cells stacked prefilled placementBits solutions solutionBits score playerTries randomChance "
        "solverEffort difficulty\n");
}

// The 64-bit counts are cast because %llu needs unsigned long long, which std::uint64_t is not on
// every platform.
void PrintGrade(int level, const LevelGrade& g) {
    std::printf("%5d %6d %5d %7d %9d %13.2f %9llu %12.2f %5.2f %11.1f %12.3g %12llu %10.4g\n", level, g.blocks,
                g.boardCells, g.stackedCells, g.prefilledCells, g.placementBits,
                static_cast<unsigned long long>(g.solutions), g.solutionBits, g.score, g.playerTries, g.randomChance,
                static_cast<unsigned long long>(g.nodes), g.figure);
}

int Generate(const std::vector<std::string>& args) {
    fs::path out = RYN_ZEL_LEVELS_DIR;
    // Only no arguments or exactly --out with a folder is accepted; --out alone falls through to
    // the usage text.
    if (args.size() == 2 && args[0] == "--out")
        out = args[1];
    else if (!args.empty())
        return Usage();
    const std::vector<BuiltLevel> levels = BuildLevelSet();
    std::error_code ec;
    // The error code overload does not throw for a folder that cannot be made. The trouble then
    // shows when the first file is written.
    fs::create_directories(out, ec);
    PrintGradeHeader();
    for (const BuiltLevel& built : levels) {
        // Binary mode keeps line ends as written, so the files come out the same on Windows as
        // elsewhere.
        std::ofstream file(out / (std::to_string(built.level) + ".txt"), std::ios::binary | std::ios::trunc);
        file << WriteZelLevel(built.model);
        // A failed open leaves the stream in a failed state, so this one test covers opening,
        // writing and flushing. Files written before the failure stay in place.
        if (!file.flush()) {
            std::cerr << "cannot write level " << built.level << " in " << out.string() << "\n";
            return 1;
        }
        PrintGrade(built.level, built.grade);
    }
    // A short set still has its levels written and printed, but the exit code tells a script that
    // it is incomplete.
    if (static_cast<int>(levels.size()) != kLevelCount) {
        std::cerr << "only " << levels.size() << " of " << kLevelCount << " levels could be built\n";
        return 1;
    }
    return 0;
}

int Grade(const std::vector<std::string>& args) {
    if (args.size() > 1) return Usage();
    const fs::path folder = args.empty() ? fs::path(RYN_ZEL_LEVELS_DIR) : fs::path(args[0]);
    std::vector<double> score, player, random, solver, figure;
    PrintGradeHeader();
    for (int n = 1; n <= kLevelCount; ++n) {
        const auto level = ReadLevelFile(folder / (std::to_string(n) + ".txt"));
        // Stops at the first unreadable level, after printing the rows before it, because the
        // correlations compare the whole run with the level numbers.
        if (!level) return 1;
        const LevelGrade g = GradeLevel(*level);
        PrintGrade(n, g);
        score.push_back(g.score);
        player.push_back(g.playerTries);
        // The chance falls as levels get harder, so its inverse is ranked: 0.001 becomes 1000, and
        // a rising series means rising difficulty as in the other columns.
        random.push_back(1.0 / g.randomChance);
        solver.push_back(static_cast<double>(g.nodes));
        figure.push_back(g.figure);
    }
    using levelgen::RankCorrelationWithIndex;
    std::printf(
        "rank correlation with the level number: score %.3f, player model %.3f, random placements %.3f, solver effort "
        "%.3f, "
        "difficulty %.3f\n",
        RankCorrelationWithIndex(score), RankCorrelationWithIndex(player), RankCorrelationWithIndex(random),
        RankCorrelationWithIndex(solver), RankCorrelationWithIndex(figure));
    return 0;
}

// Faults go to the error stream and the pass line to standard output; a single fault makes the
// exit code 1.
int Verify(const std::vector<std::string>& args) {
    if (args.size() > 1) return Usage();
    const fs::path folder = args.empty() ? fs::path(RYN_ZEL_LEVELS_DIR) : fs::path(args[0]);
    const std::vector<std::string> faults = VerifyFolder(folder);
    for (const std::string& fault : faults) std::cerr << fault << "\n";
    if (!faults.empty()) return 1;
    std::cout << kLevelCount << " levels in " << folder.string() << " pass\n";
    return 0;
}

int SolveFile(const std::vector<std::string>& args) {
    if (args.size() != 1) return Usage();
    const auto level = ReadLevelFile(args[0]);
    if (!level) return 1;
    // Uses Solve's default cap, so a count marked "(capped)" is a lower bound.
    const SolveResult r = Solve(*level);
    std::printf("tight %s, solutions %llu%s, placements tried %llu, dead ends %llu\n", r.tight ? "yes" : "no",
                static_cast<unsigned long long>(r.solutions), r.capped ? " (capped)" : "",
                static_cast<unsigned long long>(r.nodes), static_cast<unsigned long long>(r.deadEnds));
    // The solution is empty when none was found, so nothing is printed then. Each position is the
    // block's top-left, which need not be one of its own cells.
    for (std::size_t i = 0; i < r.solution.size(); ++i) {
        std::printf("block %zu at %d %d\n", i, r.solution[i].row, r.solution[i].column);
    }
    // A level that is not tight also ends with 1, since it is never searched.
    return r.solutions > 0 ? 0 : 1;
}

int ReplayFile(const std::vector<std::string>& args) {
    if (args.empty()) return Usage();
    const auto level = ReadLevelFile(args[0]);
    if (!level) return 1;
    // Everything after the file name is a move, in the order given. With no moves the range is
    // empty and nothing is played.
    const ZelReplayOutput output = ReplayMoves(*level, {args.begin() + 1, args.end()});
    // A malformed move ends with 2, like wrong usage. A refused drop is a normal result, listed in
    // the JSON, and still ends with 0.
    if (!output.ok) {
        std::cerr << output.error << "\n";
        return 2;
    }
    std::cout << output.json << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    // The check on argc above keeps argv + 2 within bounds: with only a command, the range is
    // empty.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "generate") return Generate(args);
    if (command == "grade") return Grade(args);
    if (command == "verify") return Verify(args);
    if (command == "solve") return SolveFile(args);
    if (command == "replay") return ReplayFile(args);
    return Usage();
}

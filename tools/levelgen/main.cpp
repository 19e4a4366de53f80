// levelgen: builds, checks, solves and replays the line-drawing levels.
//   levelgen generate [--out DIR] [--world W] [--threads N]   rewrite the level files
//   levelgen verify [DIR]                                    check every shipped level
//   levelgen solve FILE [--count CAP] [--no-pruning]          search a level's solutions
//   levelgen grade FILE...                                    difficulty by three measures
//   levelgen replay FILE STEP...                              play steps, print the rule state
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "levelgen/Difficulty.h"
#include "levelgen/LevelFile.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/LevelVerifier.h"
#include "levelgen/LevelWriter.h"
#include "levelgen/LineSigns.h"
#include "levelgen/RampCheck.h"
#include "levelgen/ReplayCommand.h"
#include "levelgen/WorldTable.h"
#include "linesolver/Solver.h"

namespace fs = std::filesystem;
using namespace ryn;
using namespace ryn::levelgen;

namespace {

// Turns the command line into a call of one function per subcommand, each of which takes the words
// after the command and returns the process exit code. Results go to standard output and failures
// to standard error, so the JSON lines can be piped on. Exit code 0 is success, 1 a level or file
// that failed, and 2 a command line or replay that was refused, or an exception. The functions
// share no state. They let std::stoi and std::stoul throw on a malformed number, because main
// catches it.
constexpr const char* kUsage =
    "usage: levelgen generate [--out DIR] [--world W] [--threads N]\n"
    "       levelgen verify [DIR]\n"
    "       levelgen solve FILE [--count CAP] [--no-pruning]\n"
    "       levelgen grade FILE...\n"
    "       levelgen replay FILE STEP...   (STEP: node number, u = undo, r = reset)\n";

// Returns the exit code so that a command can refuse its arguments with a single `return Usage()`.
int Usage() {
    std::cerr << kUsage;
    return 2;
}

bool WriteFile(const fs::path& path, const std::string& text) {
    std::error_code ec;
    // The error code is not looked at: if the directory is really missing, opening the file fails
    // and the function returns false.
    fs::create_directories(path.parent_path(), ec);
    // Binary mode keeps line ends as they are on Windows too, so the same level gives the same
    // bytes on each platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing before the result is taken brings out a late write error, such as a full disk,
    // which the stream's destructor would swallow.
    return static_cast<bool>(out.flush());
}

// The figure's range, its rank correlation and each measure's with the level number (unpinned
// levels), and whether the last ten are the hardest; no line end.
RampReport PrintRamp(const std::vector<Difficulty>& levels, const std::vector<bool>& pinned) {
    const RampReport ramp = CheckRamp(levels, pinned);
    // Both iterators are dereferenced below, so `levels` must not be empty. The range takes in
    // pinned levels as well, unlike the correlations.
    const auto [least, most] = std::minmax_element(
        levels.begin(), levels.end(), [](const Difficulty& a, const Difficulty& b) { return a.figure < b.figure; });
    std::printf("difficulty %.1f to %.1f, rank correlation %.3f", least->figure, most->figure, ramp.rankCorrelation);
    for (std::size_t m = 0; m < kAllMeasures.size(); ++m)
        std::printf(", %s %.3f", MeasureName(kAllMeasures[m]), ramp.measureCorrelation[m]);
    std::printf(" (unpinned levels), last 10 %s", ramp.lastTenHardest ? "hardest" : "NOT hardest");
    return ramp;
}

void PrintWorldSummary(int world, const std::vector<GeneratedLevel>& levels) {
    // The first level replaces both starting values, which rests on levels having at most 30
    // nodes.
    int minNodes = 30, maxNodes = 0;
    double shortest = 0.0;
    std::array<int, kFamilyCount> families{};
    std::vector<Difficulty> difficulty;
    for (const GeneratedLevel& g : levels) {
        minNodes = std::min(minNodes, g.model.numNode);
        maxNodes = std::max(maxNodes, g.model.numNode);
        const double s = ShortestSignedLine(g.model);
        // Zero stands for "none found yet", so a level without a positive length is skipped rather
        // than winning the minimum. Lengths 0, 1.4 and 1.2 leave `shortest` at 0, then 1.4, then
        // 1.2.
        if (s > 0.0) shortest = shortest == 0.0 ? s : std::min(shortest, s);
        ++families[static_cast<std::size_t>(g.family)];
        difficulty.push_back(g.grade);
    }
    std::vector<bool> pinned;
    // Level numbers start at 1 while the vector starts at 0. `pinned` must stay in step with
    // `difficulty`, entry for entry.
    for (std::size_t i = 0; i < levels.size(); ++i) pinned.push_back(IsPinned({world, static_cast<int>(i) + 1}));
    std::cout << "world " << world << ": " << levels.size() << " levels, " << minNodes << "-" << maxNodes << " nodes, ";
    // PrintRamp uses std::printf in the middle of a line written with std::cout. The parts come
    // out in order only while the two stay synchronized, which is the default;
    // sync_with_stdio(false) would break that.
    const RampReport ramp = PrintRamp(difficulty, pinned);
    std::cout << ", " << ramp.easyDrops.size() << " levels under half the level 5 before";
    for (int level : ramp.easyDrops) std::cout << " " << world << "-" << level;
    std::cout << ", shortest signed line " << shortest << ", layouts:";
    for (int f = 0; f < kFamilyCount; ++f)
        std::cout << " " << FamilyName(static_cast<LayoutFamily>(f)) << " " << families[static_cast<std::size_t>(f)];
    std::cout << "\n";
}

int Generate(const std::vector<std::string>& args) {
    fs::path out = RYN_LEVELS_DIR;
    int onlyWorld = 0;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Each option takes a value, so a word in last place cannot be a complete option. The
        // `++i` in the branches below steps over the value.
        if (i + 1 >= args.size()) return Usage();
        if (args[i] == "--out")
            out = args[++i];
        else if (args[i] == "--world")
            onlyWorld = std::stoi(args[++i]);
        else if (args[i] == "--threads")
            threads = std::stoi(args[++i]);
        else
            return Usage();
    }
    // A negative count would wrap to billions of threads.
    if (onlyWorld < 0 || onlyWorld > kWorldCount || threads < 0) return Usage();
    // A steady clock is not moved by changes to the system time. The span covers generating,
    // writing and the summaries.
    const auto started = std::chrono::steady_clock::now();
    std::vector<LevelId> failed;
    // Every world is generated even when one is written: no level may repeat one of another world.
    const std::vector<std::vector<GeneratedLevel>> worlds = GenerateAllWorlds(static_cast<unsigned>(threads), failed);
    for (LevelId id : failed) std::cerr << "world " << id.world << " level " << id.level << ": no try fits its plan\n";
    // Leaving before the first write means a plan that could not be met in one world leaves the
    // level files of all worlds untouched.
    if (!failed.empty()) return 1;
    for (int world = 1; world <= kWorldCount; ++world) {
        if (onlyWorld != 0 && world != onlyWorld) continue;
        const std::vector<GeneratedLevel>& levels = worlds[static_cast<std::size_t>(world - 1)];
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const fs::path path = LevelFilePath(out, world, static_cast<int>(i) + 1);
            if (!WriteFile(path, WriteLevelText(levels[i].model, levels[i].family))) {
                std::cerr << path.string() << ": cannot be written\n";
                // Stops at the first file that fails; the files written before it stay, so the
                // directory can then hold a mix of new and old levels.
                return 1;
            }
        }
        PrintWorldSummary(world, levels);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << "generated in " << took.count() << " s on " << threads << " threads\n";
    return 0;
}

int Verify(const std::vector<std::string>& args) {
    if (args.size() > 1) return Usage();
    const fs::path dir = args.empty() ? fs::path(RYN_LEVELS_DIR) : fs::path(args[0]);
    const std::vector<VerifyFailure> failures = VerifyLevels(dir);
    // Prints each failure before returning, so one run shows everything that has to be mended.
    for (const VerifyFailure& f : failures) std::cerr << f.file << ": " << f.reason << "\n";
    if (!failures.empty()) return 1;
    std::cout << "all levels in " << dir.string() << " pass\n";
    return 0;
}

int Solve(const std::vector<std::string>& args) {
    if (args.empty()) return Usage();
    SolverOptions options;
    // Starts at 1 because the file name comes first. A `--count` with no value after it falls
    // through to the usage text.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--no-pruning")
            options.pruning = false;
        else if (args[i] == "--count" && i + 1 < args.size())
            options.solutionCap = std::stoul(args[++i]);
        else
            return Usage();
    }
    const LevelReadResult read = ReadLevelFile(args[0]);
    if (!read.ok) {
        std::cerr << args[0] << ": " << read.reason << "\n";
        return 1;
    }
    const SolveResult result = Solver(read.model, options).Solve();
    // The ordered variant keeps the fields in the order they are set, so the output line has a
    // fixed layout.
    nlohmann::ordered_json out;
    out["solved"] = result.solved;
    out["solution"] = result.solution;
    out["solutions"] = result.solutions;
    out["solutionCap"] = options.solutionCap;
    out["statesVisited"] = result.statesVisited;
    out["exhausted"] = result.exhausted;
    std::cout << out.dump() << "\n";
    // Exit code 1 also covers a search that ran out of its state budget; `exhausted` in the output
    // tells that apart from a level searched to the end without a solution.
    return result.solved ? 0 : 1;
}

int Grade(const std::vector<std::string>& args) {
    if (args.empty()) return Usage();
    int status = 0;
    for (const std::string& file : args) {
        const LevelReadResult read = ReadLevelFile(file);
        if (!read.ok) {
            std::cerr << file << ": " << read.reason << "\n";
            // An unreadable file is remembered in the exit code but does not stop the run, so the
            // other files still get their line.
            status = 1;
            continue;
        }
        const Difficulty d = MeasureDifficulty(read.model);
        nlohmann::ordered_json out;
        out["file"] = file;
        out["difficulty"] = d.figure;
        // A braced list of pairs that each begin with a string becomes a JSON object, not an
        // array.
        out["player"] = {
            {"difficulty", d.player.difficulty}, {"clearChance", d.player.clearChance}, {"tries", d.player.tries}};
        out["uninformed"] = {
            {"chance", d.uninformed.chance}, {"clears", d.uninformed.clears}, {"walks", d.uninformed.walks}};
        out["solverEffort"] = d.solverEffort;
        std::cout << out.dump() << "\n";
    }
    return status;
}

int Replay(const std::vector<std::string>& args) {
    if (args.empty()) return Usage();
    const LevelReadResult read = ReadLevelFile(args[0]);
    if (!read.ok) {
        std::cerr << args[0] << ": " << read.reason << "\n";
        return 1;
    }
    // The braces build a new vector from the words after the file name. `args` is known not to be
    // empty here, so `begin() + 1` is valid, and with no steps the vector is empty.
    const ReplayOutput output = ReplaySteps(read.model, {args.begin() + 1, args.end()});
    if (!output.ok) {
        std::cerr << output.error << "\n";
        // A refused step counts as a bad command line, hence 2 where an unreadable level gives 1.
        return 2;
    }
    std::cout << output.json << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before argv[1] and argv + 2 are used. With the command alone, argv + 2 equals argv
    // + argc and `args` is empty.
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "generate") return Generate(args);
        if (command == "verify") return Verify(args);
        if (command == "solve") return Solve(args);
        if (command == "replay") return Replay(args);
        if (command == "grade") return Grade(args);
    } catch (const std::exception& e) {  // a malformed number in an option
        std::cerr << "levelgen: " << e.what() << "\n";
        return 2;
    }
    // Reached only when the command word matched none of the names above.
    return Usage();
}

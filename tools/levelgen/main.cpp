// levelgen: builds, checks, solves and replays the line-drawing levels.
//   levelgen generate [--out DIR] [--world W] [--threads N]   rewrite the level files
//   levelgen verify [DIR]                                    check every shipped level
//   levelgen solve FILE [--count CAP] [--no-pruning]          search a level's solutions
//   levelgen replay FILE STEP...                              play steps, print the rule state
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "levelgen/LevelFile.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/LevelVerifier.h"
#include "levelgen/LevelWriter.h"
#include "levelgen/ReplayCommand.h"
#include "levelgen/Solver.h"
#include "levelgen/WorldTable.h"

namespace fs = std::filesystem;
using namespace ryn;
using namespace ryn::levelgen;

namespace {

constexpr const char* kUsage =
    "usage: levelgen generate [--out DIR] [--world W] [--threads N]\n"
    "       levelgen verify [DIR]\n"
    "       levelgen solve FILE [--count CAP] [--no-pruning]\n"
    "       levelgen replay FILE STEP...   (STEP: node number, u = undo, r = reset)\n";

int Usage() {
    std::cerr << kUsage;
    return 2;
}

bool WriteFile(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

void PrintWorldSummary(int world, const std::vector<GeneratedLevel>& levels, double seconds) {
    std::size_t maxEffort = 0, maxSolve = 0;
    int minNodes = 30, maxNodes = 0;
    for (const GeneratedLevel& g : levels) {
        maxEffort = std::max(maxEffort, g.grade.effort);
        maxSolve = std::max(maxSolve, g.grade.solutions);
        minNodes = std::min(minNodes, g.model.numNode);
        maxNodes = std::max(maxNodes, g.model.numNode);
    }
    std::cout << "world " << world << ": " << levels.size() << " levels, " << minNodes << "-" << maxNodes
              << " nodes, effort up to " << maxEffort << " states, up to " << maxSolve << " solutions, "
              << seconds << " s\n";
}

int Generate(const std::vector<std::string>& args) {
    fs::path out = RYN_LEVELS_DIR;
    int onlyWorld = 0;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i + 1 >= args.size()) return Usage();
        if (args[i] == "--out") out = args[++i];
        else if (args[i] == "--world") onlyWorld = std::stoi(args[++i]);
        else if (args[i] == "--threads") threads = std::stoi(args[++i]);
        else return Usage();
    }
    // A negative count would wrap to billions of threads.
    if (onlyWorld < 0 || onlyWorld > kWorldCount || threads < 0) return Usage();
    for (int world = 1; world <= kWorldCount; ++world) {
        if (onlyWorld != 0 && world != onlyWorld) continue;
        const auto started = std::chrono::steady_clock::now();
        std::vector<int> failed;
        const std::vector<GeneratedLevel> levels = GenerateWorld(world, static_cast<unsigned>(threads), failed);
        for (int level : failed) std::cerr << "world " << world << " level " << level << ": no try fits its plan\n";
        if (!failed.empty()) return 1;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const fs::path path = LevelFilePath(out, world, static_cast<int>(i) + 1);
            if (!WriteFile(path, WriteLevelText(levels[i].model))) {
                std::cerr << path.string() << ": cannot be written\n";
                return 1;
            }
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        PrintWorldSummary(world, levels, took.count());
    }
    return 0;
}

int Verify(const std::vector<std::string>& args) {
    if (args.size() > 1) return Usage();
    const fs::path dir = args.empty() ? fs::path(RYN_LEVELS_DIR) : fs::path(args[0]);
    const std::vector<VerifyFailure> failures = VerifyLevels(dir);
    for (const VerifyFailure& f : failures) std::cerr << f.file << ": " << f.reason << "\n";
    if (!failures.empty()) return 1;
    std::cout << "all levels in " << dir.string() << " pass\n";
    return 0;
}

int Solve(const std::vector<std::string>& args) {
    if (args.empty()) return Usage();
    SolverOptions options;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--no-pruning") options.pruning = false;
        else if (args[i] == "--count" && i + 1 < args.size()) options.solutionCap = std::stoul(args[++i]);
        else return Usage();
    }
    const LevelReadResult read = ReadLevelFile(args[0]);
    if (!read.ok) {
        std::cerr << args[0] << ": " << read.reason << "\n";
        return 1;
    }
    const SolveResult result = Solver(read.model, options).Solve();
    nlohmann::ordered_json out;
    out["solved"] = result.solved;
    out["solution"] = result.solution;
    out["solutions"] = result.solutions;
    out["solutionCap"] = options.solutionCap;
    out["statesVisited"] = result.statesVisited;
    out["exhausted"] = result.exhausted;
    std::cout << out.dump() << "\n";
    return result.solved ? 0 : 1;
}

int Replay(const std::vector<std::string>& args) {
    if (args.empty()) return Usage();
    const LevelReadResult read = ReadLevelFile(args[0]);
    if (!read.ok) {
        std::cerr << args[0] << ": " << read.reason << "\n";
        return 1;
    }
    const ReplayOutput output = ReplaySteps(read.model, {args.begin() + 1, args.end()});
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
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "generate") return Generate(args);
        if (command == "verify") return Verify(args);
        if (command == "solve") return Solve(args);
        if (command == "replay") return Replay(args);
    } catch (const std::exception& e) {  // a malformed number in an option
        std::cerr << "levelgen: " << e.what() << "\n";
        return 2;
    }
    return Usage();
}

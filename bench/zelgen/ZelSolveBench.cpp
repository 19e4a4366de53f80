// The block level tool on one thread: the solver over all 20 shipped levels counting every
// solution, grading them by the three measures, and generating the whole set.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "blockrules/ZelLevelReader.h"
#include "zelgen/LevelSet.h"
#include "zelgen/ZelGrade.h"
#include "zelgen/ZelSolver.h"

namespace {

// Times solving, grading and generating block levels. The first two benchmarks load their levels
// from numbered text files before the clock starts, so file reading and parsing stay out of the
// figures, while the third builds its set inside the timed loop and reads no files. A level that
// fails to parse is dropped by the loader, so a caller sees a shorter list, not an error.
std::vector<ryn::ZelLevel> ShippedLevels() {
    std::vector<ryn::ZelLevel> levels;
    for (int n = 1; n <= 20; ++n) {
        std::ifstream in(std::string(RYN_ZEL_LEVELS_DIR) + "/" + std::to_string(n) + ".txt", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ryn::ZelLevelReadResult read = ryn::ReadZelLevel(text.str());
        if (read.ok) levels.push_back(std::move(read.level));
    }
    return levels;
}

void BM_SolveAllTwentyLevels(benchmark::State& state) {
    const std::vector<ryn::ZelLevel> levels = ShippedLevels();
    // Fewer levels would give a faster time that cannot be compared, so a short set ends the run
    // with an error.
    if (levels.size() != 20) {
        state.SkipWithError("the shipped levels could not all be read");
        return;
    }
    for (auto _ : state) {
        std::uint64_t solutions = 0;
        for (const ryn::ZelLevel& level : levels) solutions += ryn::zelgen::Solve(level).solutions;
        benchmark::DoNotOptimize(solutions);
    }
}
BENCHMARK(BM_SolveAllTwentyLevels)->Unit(benchmark::kMillisecond);

void BM_GradeAllTwentyLevels(benchmark::State& state) {
    const std::vector<ryn::ZelLevel> levels = ShippedLevels();
    for (auto _ : state) {
        double figures = 0;
        for (const ryn::ZelLevel& level : levels) figures += ryn::zelgen::GradeLevel(level).figure;
        benchmark::DoNotOptimize(figures);
    }
    // Nothing stops this run on a short set; the counter shows how many levels the time covers, 18
    // if two failed to parse.
    state.counters["levels"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_GradeAllTwentyLevels)->Unit(benchmark::kMillisecond);

void BM_GenerateAllTwentyLevels(benchmark::State& state) {
    std::size_t built = 0;
    for (auto _ : state) built = ryn::zelgen::BuildLevelSet().size();
    state.counters["levels"] = static_cast<double>(built);
}
// One fixed pass, instead of repeating until the library's minimum time is reached.
BENCHMARK(BM_GenerateAllTwentyLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// Level making speed: grading all 680 shipped levels by the three measures on one core, and
// generating the whole set on two threads.
#include <benchmark/benchmark.h>

#include <vector>

#include "ShippedLevels.h"
#include "levelgen/Difficulty.h"
#include "levelgen/LevelGenerator.h"

namespace ryn::levelgen {
namespace {

// Reads the levels on the first call and keeps them for the rest of the run; later calls return
// the same vector.
const std::vector<LevelModel>& ShippedModels() {
    static const std::vector<LevelModel> models = [] {
        std::vector<LevelModel> all;
        for (ShippedLevel& l : ReadShippedLevels()) all.push_back(std::move(l.model));
        return all;
    }();
    return models;
}

void BM_GradeAllShippedLevels(benchmark::State& state) {
    // Fills the static before the loop, so reading the files is not timed.
    ShippedModels();
    int tries = 0, walks = 0;
    for (auto _ : state) {
        // Starting again from zero makes the counters the totals of one pass, however many
        // iterations are run.
        tries = walks = 0;
        for (const LevelModel& level : ShippedModels()) {
            const Difficulty d = MeasureDifficulty(level);
            tries += d.player.tries;
            walks += d.uninformed.walks;
        }
    }
    state.counters["levels"] = static_cast<double>(ShippedModels().size());
    state.counters["tries"] = tries;
    state.counters["walks"] = walks;
}
BENCHMARK(BM_GradeAllShippedLevels)->Unit(benchmark::kMillisecond);

void BM_GenerateAllLevelsOnTwoThreads(benchmark::State& state) {
    std::size_t levels = 0;
    for (auto _ : state) {
        std::vector<LevelId> failed;
        levels = 0;
        for (const auto& world : GenerateAllWorlds(2, failed)) levels += world.size();
        // A set with a level missing would be less work than the one to be measured, so its time
        // is reported as an error.
        if (!failed.empty()) state.SkipWithError("a level could not be generated");
    }
    state.counters["levels"] = static_cast<double>(levels);
}
// The work is spread over two threads, so elapsed time is measured rather than the processor time
// of the calling thread.
BENCHMARK(BM_GenerateAllLevelsOnTwoThreads)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace ryn::levelgen

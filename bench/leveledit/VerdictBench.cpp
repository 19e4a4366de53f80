// The editor's verdict on the shipped levels loaded into it: the median and the worst time over
// all 680 (the goal is 100 ms on boards like these), and the time on the hardest of them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <vector>

#include "leveledit/DraftFile.h"
#include "leveledit/EditSession.h"
#include "leveledit/VerdictSearch.h"
#include "levelgen/LevelFile.h"

namespace {

using ryn::leveledit::EditSession;

struct Loaded {
    std::string name;
    EditSession session;
};

const std::vector<Loaded>& ShippedInEditor() {
    static const std::vector<Loaded> levels = [] {
        std::vector<Loaded> out;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(RYN_LEVELS_DIR)) {
            if (entry.path().extension() != ".xml") continue;
            const auto load = ryn::leveledit::LoadDraft(ryn::levelgen::ReadFileText(entry.path()).value_or(""));
            if (!load.ok) {
                std::cerr << entry.path() << ": " << load.reason << "\n";
                std::exit(1);
            }
            out.push_back({entry.path().parent_path().filename().string() + "-" + entry.path().stem().string(),
                           EditSession(load.draft)});
        }
        return out;
    }();
    return levels;
}

double VerdictMs(const EditSession& session) {
    static const std::atomic<bool> goOn{false};
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ryn::leveledit::SearchVerdict(session.Level(), goOn));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_VerdictOverShippedLevels(benchmark::State& state) {
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        for (const Loaded& level : ShippedInEditor()) times.push_back(VerdictMs(level.session));
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}
BENCHMARK(BM_VerdictOverShippedLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

// The hardest shipped level by the grade the worlds are ordered by.
const Loaded& Hardest() {
    static const Loaded& hardest = [] {
        const std::atomic<bool> goOn{false};
        const std::vector<Loaded>& levels = ShippedInEditor();
        std::size_t best = 0;
        double highest = 0.0;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const double d = ryn::leveledit::SearchVerdict(levels[i].session.Level(), goOn)->difficulty;
            if (d > highest) std::tie(best, highest) = std::pair{i, d};
        }
        return std::cref(levels[best]);
    }();
    return hardest;
}

void BM_VerdictOnHardestLevel(benchmark::State& state) {
    const Loaded& level = Hardest();
    std::vector<double> times;
    for (auto _ : state) times.push_back(VerdictMs(level.session));
    std::sort(times.begin(), times.end());
    state.SetLabel(level.name);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}
BENCHMARK(BM_VerdictOnHardestLevel)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

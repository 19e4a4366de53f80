// The editor's verdict on the shipped levels loaded into it: the median and the worst time over
// all 680 (the goal is 100 ms on boards like these), and the time on the hardest of them, each to
// the count the verdict line shows first and to the grade that follows it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <tuple>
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

// Milliseconds to the count ("Can be cleared: N ways") and to the whole verdict with its grade.
struct VerdictTimes {
    double count = 0.0;
    double graded = 0.0;
};

VerdictTimes VerdictMs(const EditSession& session) {
    static const std::atomic<bool> goOn{false};
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    const auto start = Clock::now();
    std::optional<ryn::leveledit::Verdict> verdict = ryn::leveledit::CountWays(session.Level(), goOn);
    VerdictTimes times{ms(start), 0.0};
    if (verdict && verdict->kind == ryn::leveledit::VerdictKind::Clearable)
        ryn::leveledit::Grade(session.Level(), *verdict, goOn);
    times.graded = ms(start);
    benchmark::DoNotOptimize(verdict);
    return times;
}

void Report(benchmark::State& state, const std::vector<VerdictTimes>& all) {
    std::vector<double> count;
    std::vector<double> graded;
    for (const VerdictTimes& t : all) {
        count.push_back(t.count);
        graded.push_back(t.graded);
    }
    std::sort(count.begin(), count.end());
    std::sort(graded.begin(), graded.end());
    state.counters["count_median_ms"] = count[count.size() / 2];
    state.counters["count_worst_ms"] = count.back();
    state.counters["graded_median_ms"] = graded[graded.size() / 2];
    state.counters["graded_worst_ms"] = graded.back();
}

void BM_VerdictOverShippedLevels(benchmark::State& state) {
    std::vector<VerdictTimes> times;
    for (auto _ : state) {
        times.clear();
        for (const Loaded& level : ShippedInEditor()) times.push_back(VerdictMs(level.session));
    }
    Report(state, times);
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
    std::vector<VerdictTimes> times;
    for (auto _ : state) times.push_back(VerdictMs(level.session));
    state.SetLabel(level.name);
    Report(state, times);
}
BENCHMARK(BM_VerdictOnHardestLevel)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

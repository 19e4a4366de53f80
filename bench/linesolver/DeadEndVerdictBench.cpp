// Time from a step to the dead-end verdict on the hardest shipped level (the one on which the pruned
// solver works hardest from the start): every stroke along its shipped solution, and every step off
// it that strands the stroke, asked of DeadEndSearch as the play scene asks it, waiting for the answer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "linerules/LevelReader.h"
#include "linerules/StepEntry.h"
#include "linerules/StrokeRules.h"
#include "linesolver/DeadEndSearch.h"
#include "linesolver/Solver.h"

namespace ryn {
namespace {

struct Hardest {
    std::string name;
    LevelModel level;
    std::size_t states = 0;
};

Hardest FindHardest() {
    Hardest hardest;
    for (const auto& world : std::filesystem::directory_iterator(RYN_LEVELS_DIR)) {
        if (!world.is_directory()) continue;
        for (const auto& file : std::filesystem::directory_iterator(world.path())) {
            std::ifstream in(file.path());
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            LevelReadResult read = ReadLevelText(text, {});
            if (!read.ok) continue;
            const std::size_t states = Solver(read.model, {}).Solve().statesVisited;
            if (states > hardest.states) {
                hardest = {world.path().filename().string() + "-" + file.path().stem().string(), std::move(read.model),
                           states};
            }
        }
    }
    return hardest;
}

// A step entry played on the rules: a start, a warp making or a step.
void Play(StrokeRules& rules, std::int32_t entry) {
    const std::int32_t node = StepEntry::Decode(entry);
    if (!rules.HasStroke()) {
        rules.StartStroke(node);
    } else if (rules.State().m_bmakewarp) {
        rules.MakeSilverWarp(node);
    } else {
        rules.CheckAndAdjust(node);
    }
}

// Strokes a player can be in on the level: each prefix of the solution and each dead end one step off it.
std::vector<StrokeState> Strokes(const LevelModel& level) {
    std::vector<StrokeState> strokes;
    StrokeRules rules(level);
    for (std::size_t i = 0; i + 1 < level.Solution.size(); ++i) {
        Play(rules, level.Solution[i]);
        strokes.push_back(rules.State());
        if (rules.State().m_bmakewarp) continue;
        for (std::int32_t node = 0; node < level.numNode; ++node) {
            const StrokeState here = rules.State();
            const StepReport step = rules.CheckAndAdjust(node);
            if (step.accepted && !step.cleared && !Solver(level, {}).SolveFrom(rules.State()).solved)
                strokes.push_back(rules.State());
            rules.Restore(here);
        }
    }
    return strokes;
}

void BM_VerdictAfterAStepOnTheHardestLevel(benchmark::State& state) {
    static const Hardest hardest = FindHardest();
    static const std::vector<StrokeState> strokes = Strokes(hardest.level);
    DeadEndSearch search(hardest.level);
    double worst = 0, total = 0;
    std::size_t asked = 0, deadEnds = 0;
    for (auto _ : state) {
        for (const StrokeState& stroke : strokes) {
            const auto start = std::chrono::steady_clock::now();
            search.Ask(stroke);
            std::optional<DeadEndSearch::Verdict> verdict;
            while (!(verdict = search.TakeVerdict())) {
            }
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, ms);
            total += ms;
            ++asked;
            deadEnds += *verdict == DeadEndSearch::Verdict::DeadEnd ? 1 : 0;
        }
    }
    state.SetLabel("level " + hardest.name);
    state.counters["strokes"] = static_cast<double>(strokes.size());
    state.counters["dead_ends"] = static_cast<double>(deadEnds) / static_cast<double>(state.iterations());
    state.counters["worst_ms"] = worst;
    state.counters["mean_ms"] = total / static_cast<double>(asked);
    state.counters["level_states"] = static_cast<double>(hardest.states);
}
BENCHMARK(BM_VerdictAfterAStepOnTheHardestLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace ryn

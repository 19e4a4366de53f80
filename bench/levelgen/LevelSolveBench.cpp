// Solver speed on the shipped levels: all 680 with pruning, and the hardest quarter of each world
// with pruning and as plain depth-first search, with the states each visits and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "ShippedLevels.h"
#include "levelgen/WorldTable.h"
#include "linesolver/Solver.h"

namespace ryn::levelgen {
namespace {

constexpr std::size_t kPlainBudget = 1'000'000;  // per level: plain search may never finish

struct SolvedLevel {
    int world = 0;
    LevelModel model;
    // States visited by the solver with its default options. It ranks the levels within their
    // world and is the base of the vs_pruned ratio.
    std::size_t prunedStates = 0;
};

// Solves each level once on the first call to get its state count, then keeps the result.
// HardestQuarter hands out pointers into this vector, so it must stay unchanged after it is built.
const std::vector<SolvedLevel>& Shipped() {
    static const std::vector<SolvedLevel> levels = [] {
        std::vector<SolvedLevel> all;
        for (ShippedLevel& l : ReadShippedLevels()) {
            // Must come before the next line, which moves the model away.
            const std::size_t states = Solver(l.model, {}).Solve().statesVisited;
            all.push_back({l.world, std::move(l.model), states});
        }
        return all;
    }();
    return levels;
}

// The quarter of each world's levels on which the pruned solver works hardest.
const std::vector<const SolvedLevel*>& HardestQuarter() {
    static const std::vector<const SolvedLevel*> hardest = [] {
        std::vector<const SolvedLevel*> picked;
        for (int world = 1; world <= kWorldCount; ++world) {
            std::vector<const SolvedLevel*> inWorld;
            for (const SolvedLevel& l : Shipped()) {
                if (l.world == world) inWorld.push_back(&l);
            }
            // Levels with equal counts keep their reading order, so ties do not change which ones
            // are picked.
            std::stable_sort(inWorld.begin(), inWorld.end(), [](const SolvedLevel* a, const SolvedLevel* b) {
                return a->prunedStates > b->prunedStates;
            });
            // The division rounds down: 100 levels give 25, 102 also give 25, and a world with
            // fewer than four gives none.
            picked.insert(picked.end(), inWorld.begin(),
                          inWorld.begin() + static_cast<std::ptrdiff_t>(inWorld.size() / 4));
        }
        return picked;
    }();
    return hardest;
}

void BM_SolveAllShippedLevels(benchmark::State& state) {
    Shipped();  // loading and ranking stay out of the timing
    std::size_t states = 0;
    std::size_t solved = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counters describe one pass over the levels and not the sum of
        // all iterations.
        states = 0;
        solved = 0;
        for (const SolvedLevel& l : Shipped()) {
            const SolveResult r = Solver(l.model, {}).Solve();
            states += r.statesVisited;
            solved += r.solved ? 1 : 0;
        }
    }
    state.counters["levels"] = static_cast<double>(Shipped().size());
    state.counters["solved"] = static_cast<double>(solved);
    state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveAllShippedLevels)->Unit(benchmark::kMillisecond);

// Shared body of the two benchmarks below, which differ only in the pruning flag; the state budget
// applies to both.
void SolveHardestQuarter(benchmark::State& state, bool pruning) {
    // Builds the ranking, and through it Shipped(), before the clock starts.
    HardestQuarter();
    std::size_t states = 0;
    std::size_t unfinished = 0;
    for (auto _ : state) {
        states = 0;
        unfinished = 0;
        for (const SolvedLevel* l : HardestQuarter()) {
            const SolveResult r = Solver(l->model, {pruning, 1, kPlainBudget}).Solve();
            states += r.statesVisited;
            unfinished += r.solved ? 0 : 1;
        }
    }
    // Sums the counts stored while ranking, so the ratio needs no second solve.
    std::size_t pruned = 0;
    for (const SolvedLevel* l : HardestQuarter()) pruned += l->prunedStates;
    state.counters["levels"] = static_cast<double>(HardestQuarter().size());
    state.counters["states"] = static_cast<double>(states);
    state.counters["unfinished"] = static_cast<double>(unfinished);  // plain search stopped by its budget
    // With 2,000 stored states and 50,000 visited here, this gives 25. When unfinished is above
    // zero, the stopped searches count only the states they reached, so the full ratio would be
    // higher.
    state.counters["vs_pruned"] = static_cast<double>(states) / static_cast<double>(pruned);
}

void BM_HardestQuarterPruned(benchmark::State& state) { SolveHardestQuarter(state, true); }
BENCHMARK(BM_HardestQuarterPruned)->Unit(benchmark::kMillisecond);

void BM_HardestQuarterPlain(benchmark::State& state) { SolveHardestQuarter(state, false); }
// One pass is enough, as each level may use up its budget of a million states.
BENCHMARK(BM_HardestQuarterPlain)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ryn::levelgen

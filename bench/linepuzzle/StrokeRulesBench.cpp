// Speed of the rules as the solver and the play scene use them: reading a full 30-node level, one
// step with its undo, and copying the rule state to branch.
#include <benchmark/benchmark.h>

#include <string>

#include "linerules/LevelReader.h"
#include "linerules/StrokeRules.h"

namespace ryn {
namespace {

// 30 nodes in a ring of double edges plus chords, with each special element once.
std::string FullLevelText() {
    constexpr int n = 30;
    int m[n][n] = {};
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        m[i][j] = m[j][i] = 2;
        const int k = (i + 7) % n;
        if (m[i][k] == 0) m[i][k] = m[k][i] = 1;
    }
    m[3][20] = 7;
    m[20][3] = 0;  // green arrow
    m[10][25] = 3;
    m[25][10] = 1;  // magenta open
    m[10][15] = 4;
    m[15][10] = 0;               // magenta closed
    m[22][12] = m[12][22] = 13;  // purple
    m[5][27] = m[27][5] = 5;     // warp pair
    std::string text = "<level><solution>0 1 </solution><graph>30 60";
    for (int i = 0; i < n; ++i) {
        const char* type = i == 12 ? "PURPLE" : i == 10 ? "MAGENTA" : i == 18 ? "SILVER" : "BLUE";
        text += std::string(" ") + type + " " + std::to_string(100 + 29 * i) + " " + std::to_string(300 + 45 * i);
    }
    for (auto& row : m) {
        for (int d : row) text += " " + std::to_string(d);
    }
    return text + "</graph></level>";
}

void BM_ReadFullLevel(benchmark::State& state) {
    const std::string text = FullLevelText();
    if (!ReadLevelText(text, {}).ok) state.SkipWithError("level refused");
    for (auto _ : state) {
        LevelReadResult result = ReadLevelText(text, {0, 120});
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ReadFullLevel);

void BM_StepAndUndo(benchmark::State& state) {
    const LevelModel level = ReadLevelText(FullLevelText(), {}).model;
    StrokeRules rules(level);
    rules.StartStroke(0);
    rules.CheckAndAdjust(1);  // a second step, so undoing the measured one never resets
    if (!rules.CheckAndAdjust(2).accepted || !rules.Undo().undone) state.SkipWithError("step refused");
    for (auto _ : state) {
        benchmark::DoNotOptimize(rules.CheckAndAdjust(2));
        benchmark::DoNotOptimize(rules.Undo());
    }
}
BENCHMARK(BM_StepAndUndo);

void BM_CopyState(benchmark::State& state) {
    const LevelModel level = ReadLevelText(FullLevelText(), {}).model;
    StrokeRules rules(level);
    rules.StartStroke(0);
    for (int node : {1, 2, 3, 4, 5, 6}) rules.CheckAndAdjust(node);
    StrokeState snapshot;
    for (auto _ : state) {
        snapshot = rules.State();
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_CopyState);

}  // namespace
}  // namespace ryn

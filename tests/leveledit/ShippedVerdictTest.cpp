// Every shipped level, loaded into the editor, is judged clearable with the count `levelgen solve
// --count` gives for its file, and graded with the figure `levelgen grade` gives.
#include <gtest/gtest.h>

#include <filesystem>

#include "leveledit/DraftFile.h"
#include "leveledit/EditSession.h"
#include "leveledit/VerdictSearch.h"
#include "levelgen/Difficulty.h"
#include "levelgen/LevelFile.h"
#include "linesolver/Solver.h"
#include "support/SampleStride.h"

namespace ryn::leveledit {
namespace {

TEST(ShippedVerdict, AgreesWithTheLevelTool) {
    const std::atomic<bool> goOn{false};
    const int stride = test::SampleStride();
    int seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(RYN_LEVELS_DIR)) {
        if (entry.path().extension() != ".xml" || seen++ % stride != 0) continue;
        const LevelReadResult read = levelgen::ReadLevelFile(entry.path());
        const DraftLoad load = LoadDraft(levelgen::ReadFileText(entry.path()).value_or(""));
        ASSERT_TRUE(read.ok && load.ok) << entry.path();
        const EditSession session(load.draft);
        const Verdict verdict = SearchVerdict(session.Level(), goOn).value();
        ASSERT_EQ(verdict.kind, VerdictKind::Clearable) << entry.path();
        SolverOptions options;
        options.solutionCap = kWaysCap;
        const SolveResult tool = Solver(read.model, options).Solve();
        EXPECT_EQ(verdict.ways, tool.solutions) << entry.path();
        EXPECT_EQ(verdict.atLeast, tool.solutions >= kWaysCap) << entry.path();
        EXPECT_EQ(verdict.difficulty, levelgen::MeasureDifficulty(read.model).figure) << entry.path();
    }
}

}  // namespace
}  // namespace ryn::leveledit

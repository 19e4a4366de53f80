// The solver's verdict: counts, the cap, boards that cannot clear, and the worker that keeps only
// the newest board's search, stops one that runs past its time and cancels a grade when it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "leveledit/DraftFile.h"
#include "leveledit/EditSession.h"
#include "leveledit/VerdictSearch.h"
#include "leveledit/VerdictWorker.h"
#include "levelgen/LevelFile.h"

namespace ryn::leveledit {
namespace {

const std::atomic<bool> kGoOn{false};

EditSession Nodes(int count) {
    EditSession s;
    for (int i = 0; i < count; ++i) s.PlaceNode(150 + 250 * (i % 4), 400 + 250 * (i / 4));
    return s;
}

TEST(VerdictSearch, CountsTheWaysOfATriangle) {
    EditSession s = Nodes(3);
    s.AddLine(0, 1, LineKind::Plain);
    s.AddLine(1, 2, LineKind::Plain);
    s.AddLine(2, 0, LineKind::Plain);
    const Verdict v = SearchVerdict(s.Level(), kGoOn).value();
    EXPECT_EQ(v.kind, VerdictKind::Clearable);
    EXPECT_EQ(v.ways, 6u);  // three starts, two directions
    EXPECT_FALSE(v.atLeast);
    EXPECT_GE(v.difficulty, 1.0);
    EXPECT_EQ(v.solution.size(), 4u);
}

TEST(VerdictSearch, FourOddNodesCannotClearAndNoLinesIsNoPuzzle) {
    EditSession s = Nodes(4);
    EXPECT_EQ(SearchVerdict(s.Level(), kGoOn)->kind, VerdictKind::NoLines);
    for (int leaf : {1, 2, 3}) s.AddLine(0, leaf, LineKind::Plain);
    EXPECT_EQ(SearchVerdict(s.Level(), kGoOn)->kind, VerdictKind::Uncleared);
}

TEST(VerdictSearch, AnOpenBoardSaysAtLeastTheCap) {
    EditSession s = Nodes(8);
    for (int a = 0; a < 8; ++a) {
        for (int b = a + 1; b < 8; ++b) s.AddLine(a, b, LineKind::Orange);
    }
    s.AddLine(0, 1, LineKind::Double);
    const Verdict v = SearchVerdict(s.Level(), kGoOn).value();
    EXPECT_EQ(v.kind, VerdictKind::Clearable);
    EXPECT_TRUE(v.atLeast);
    EXPECT_EQ(v.ways, kWaysCap);
}

// The whole verdict: a clearable board's count comes first, its grade after.
RevisionVerdict WaitFor(VerdictWorker& worker) {
    for (int i = 0; i < 20'000; ++i) {
        const std::optional<RevisionVerdict> found = worker.Poll();
        if (found && (found->verdict.kind != VerdictKind::Clearable || found->verdict.graded)) return *found;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "no verdict";
    return {};
}

// A board whose search takes long (seconds): every pair of 20 nodes joined by a free orange line,
// and one counted line, so every roundabout stroke to it and back is a different state.
LevelModel Dense() {
    EditSession s = Nodes(20);
    for (int a = 0; a < 20; ++a) {
        for (int b = a + 1; b < 20; ++b) s.AddLine(a, b, LineKind::Orange);
    }
    s.AddLine(0, 1, LineKind::Plain);
    return s.Level();
}

TEST(VerdictWorker, ANewerBoardCancelsTheOlderSearch) {
    VerdictWorker worker;
    worker.Submit(1, Dense());
    EditSession s = Nodes(2);
    s.AddLine(0, 1, LineKind::Plain);
    worker.Submit(2, s.Level());
    const RevisionVerdict found = WaitFor(worker);
    EXPECT_EQ(found.revision, 2u);
    EXPECT_EQ(found.verdict.ways, 2u);
    EXPECT_TRUE(worker.Idle());
}

TEST(VerdictWorker, ASearchPastItsTimeIsUndecided) {
    VerdictWorker worker(std::chrono::milliseconds(20));
    worker.Submit(7, Dense());
    const RevisionVerdict found = WaitFor(worker);
    EXPECT_EQ(found.revision, 7u);
    EXPECT_EQ(found.verdict.kind, VerdictKind::Undecided);
}

// The hardest shipped level: counted at once, graded in a good part of a second.
LevelModel Hardest() {
    const std::filesystem::path file = std::filesystem::path(RYN_LEVELS_DIR) / "6" / "100.xml";
    const DraftLoad load = LoadDraft(levelgen::ReadFileText(file).value_or(""));
    EXPECT_TRUE(load.ok) << load.reason;
    return EditSession(load.draft).Level();
}

// Leaving the editor ends its worker: the grade under way stops rather than holding up the leave.
TEST(VerdictWorker, ItsEndCancelsTheGradeUnderWay) {
    using Clock = VerdictWorker::Clock;
    const LevelModel level = Hardest();
    const Clock::time_point start = Clock::now();
    ASSERT_TRUE(SearchVerdict(level, kGoOn)->graded);
    const Clock::duration whole = Clock::now() - start;
    auto worker = std::make_unique<VerdictWorker>();
    worker->Submit(1, level);
    std::optional<RevisionVerdict> counted;
    for (int i = 0; i < 20'000 && !counted; ++i) {
        counted = worker->Poll();
        if (!counted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(counted.has_value());
    ASSERT_FALSE(counted->verdict.graded) << "the grade is under way";
    const Clock::time_point leave = Clock::now();
    worker.reset();
    EXPECT_LT(Clock::now() - leave, whole / 4);
}

}  // namespace
}  // namespace ryn::leveledit

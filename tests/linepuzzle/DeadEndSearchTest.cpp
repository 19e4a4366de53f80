// Deciding off the main thread whether a stroke can still clear: the verdicts, a newer ask replacing
// an older one, a cancelled search giving none, and one worker serving every stroke.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "LevelBuilder.h"
#include "linerules/StrokeRules.h"
#include "linesolver/DeadEndSearch.h"

namespace ryn {
namespace {

using Verdict = DeadEndSearch::Verdict;

// 0 - 1 - 2 - 3 in a row: a stroke from an inner node strands itself.
LevelModel Row() {
    // The builder writes an edge count of 100 unless told otherwise, so the row declares the three
    // edges it really has.
    return test::LevelBuilder(4).Edge(0, 1, 1, 1).Edge(1, 2, 1, 1).Edge(2, 3, 1, 1).EdgeCount(3).Read();
}

// Replays the path through the real rules. The list must not be empty, and a refused step goes
// unnoticed here, so pass only paths the level allows.
StrokeState Played(const LevelModel& level, const std::vector<std::int32_t>& nodes) {
    StrokeRules rules(level);
    rules.StartStroke(nodes.front());
    for (std::size_t i = 1; i < nodes.size(); ++i) rules.CheckAndAdjust(nodes[i]);
    return rules.State();
}

// Polls because the verdict comes from another thread. After ten seconds it gives nullopt, so a
// lost verdict fails the comparison instead of hanging the run.
std::optional<Verdict> Await(DeadEndSearch& search) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (const auto verdict = search.TakeVerdict()) return verdict;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

TEST(DeadEndSearchTest, TellsADeadEndFromAStrokeThatCanStillClear) {
    const LevelModel level = Row();
    DeadEndSearch search(level);
    search.Ask(Played(level, {0, 1}));
    EXPECT_EQ(Await(search), Verdict::CanClear);
    EXPECT_EQ(search.TakeVerdict(), std::nullopt) << "handed out once";
    // Going from 1 to 0 uses up edge 0-1 and ends at the tip of the row, with 1-2 and 2-3 still
    // uncrossed.
    search.Ask(Played(level, {1, 0}));
    EXPECT_EQ(Await(search), Verdict::DeadEnd);
}

TEST(DeadEndSearchTest, ANewerAskReplacesAnOlderOneAndCancelGivesNoVerdict) {
    const LevelModel level = Row();
    DeadEndSearch search(level);
    search.Ask(Played(level, {1, 0}));
    // The two asks have opposite answers, so CanClear can only belong to the second.
    search.Ask(Played(level, {0, 1}));
    EXPECT_EQ(Await(search), Verdict::CanClear) << "only the latest stroke is answered";
    search.Ask(Played(level, {1, 0}));
    search.Cancel();
    // A missing verdict cannot be awaited, so this gives a wrongly kept one time to appear.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(search.TakeVerdict(), std::nullopt);
}

TEST(DeadEndSearchTest, EveryStrokeIsDecidedByTheSameWorker) {
    const LevelModel level = Row();
    DeadEndSearch search(level);
    EXPECT_EQ(search.Worker(), std::thread::id()) << "no thread before the first ask";
    search.Ask(Played(level, {0, 1}));
    const std::thread::id first = search.Worker();
    for (int stroke = 0; stroke < 20; ++stroke) {
        // Even strokes ask about a dead end and odd ones about a clearable stroke; every third is
        // cancelled at once.
        search.Ask(Played(level, stroke % 2 == 0 ? std::vector<std::int32_t>{1, 0} : std::vector<std::int32_t>{0, 1}));
        if (stroke % 3 == 0) search.Cancel();
        ASSERT_EQ(search.Worker(), first) << "stroke " << stroke;
    }
    // Stroke 19 asked about {0, 1} and was not cancelled, so a leftover answer would show here as
    // CanClear.
    search.Ask(Played(level, {1, 0}));
    EXPECT_EQ(Await(search), Verdict::DeadEnd);
}

}  // namespace
}  // namespace ryn

// Replaying solutions: a right one clears, and the first wrong entry is found.
#include <gtest/gtest.h>

#include <vector>

#include "LevelBuilder.h"
#include "linerules/SolutionReplay.h"

namespace ryn {
namespace {

struct ReplayCase {
    const char* name;
    std::vector<std::int32_t> entries;
    bool cleared;
    std::size_t stoppedAt;
};

// Test listings show the case by its name.
inline void PrintTo(const ReplayCase& c, std::ostream* os) { *os << c.name; }

class Replay : public testing::TestWithParam<ReplayCase> {};

// Triangle 0-1-2 with a double edge 1-2 and warp maker 3 joined to 2; node 4 is a warp target for 3.
LevelModel ReplayLevel() {
    return test::LevelBuilder(6)
        .Type(3, "SILVER")
        .EdgeCount(6)
        .Edge(0, 1, 1, 1)
        .Edge(1, 2, 2, 2)
        .Edge(2, 0, 1, 1)
        .Edge(2, 3, 1, 1)
        .Edge(4, 5, 1, 1)
        .Read();
}

TEST_P(Replay, PlaysEntriesThroughTheRules) {
    const ReplayCase& c = GetParam();
    const ReplayResult result = ReplaySolution(ReplayLevel(), c.entries);
    EXPECT_EQ(result.cleared, c.cleared);
    EXPECT_EQ(result.stoppedAt, c.stoppedAt);
}

INSTANTIATE_TEST_SUITE_P(Cases, Replay,
                         testing::Values(ReplayCase{"ClearsWithWarpMaking", {1, 102, 1, 0, 2, 3, 1004, 5}, true, 8},
                                         ReplayCase{"AllPlayedButNotCleared", {1, 102, 1}, false, 3},
                                         ReplayCase{"MissingDoubleMark", {1, 2}, false, 1},
                                         ReplayCase{"RefusedStep", {0, 4}, false, 1},
                                         ReplayCase{"StepWhileAWarpTargetIsAwaited", {1, 102, 1, 0, 2, 3, 5}, false, 6},
                                         ReplayCase{"WarpMakingNotAwaited", {0, 1004}, false, 1},
                                         ReplayCase{"MarkedStartEntry", {100}, false, 0},
                                         ReplayCase{"Empty", {}, false, 0}),
                         [](const testing::TestParamInfo<ReplayCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ryn

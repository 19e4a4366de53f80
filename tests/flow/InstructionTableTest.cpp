// The instruction schedule, with its conditions on the earlier worlds' progress.
#include "flow/InstructionTable.h"

#include <gtest/gtest.h>

namespace ryn::InstructionTable {
namespace {

// Feeds rows of world, level and stored progress to For and compares the optional text number it
// returns, where nullopt means no text. Each row sets only the progress of worlds 1 and 2. The
// test fills worlds 3 to 6 with 1, so a row cannot express a condition on those.
struct Case {
    const char* name;
    int world, level, world1, world2;
    std::optional<int> text;
};

class InstructionSchedule : public ::testing::TestWithParam<Case> {};

TEST_P(InstructionSchedule, PicksTheText) {
    const Case& c = GetParam();
    EXPECT_EQ(For(c.world, c.level, WorldProgress{c.world1, c.world2, 1, 1, 1, 1}), c.text);
}

// The world 2, level 4 rows sit on a boundary: progress 71 in world 1 still gives text 4, and 72
// gives none.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstructionSchedule,
    ::testing::Values(Case{"FirstLevel", 1, 1, 1, 1, 1}, Case{"NothingOnLevel2", 1, 2, 2, 1, std::nullopt},
                      Case{"Double", 1, 21, 21, 1, 2}, Case{"OneWay", 1, 41, 41, 1, 3}, Case{"Orange", 1, 71, 71, 1, 4},
                      Case{"Warp", 2, 1, 51, 1, 5}, Case{"OrangeAgainWhenMissed", 2, 4, 60, 4, 4},
                      Case{"OrangeAt71StillMissed", 2, 4, 71, 4, 4}, Case{"NotAgainOnceMet", 2, 4, 72, 4, std::nullopt},
                      Case{"Green", 2, 61, 60, 61, 6}, Case{"GreenAgainWhenMissed", 3, 1, 141, 61, 6},
                      Case{"GreenNotAgainOnceMet", 3, 1, 141, 62, std::nullopt}, Case{"Magenta", 4, 1, 141, 121, 7},
                      Case{"Purple", 5, 1, 141, 121, 8}, Case{"WarpMaker", 6, 1, 141, 121, 9},
                      Case{"NothingOn6_2", 6, 2, 141, 121, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ryn::InstructionTable

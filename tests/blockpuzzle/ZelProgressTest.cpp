// The progress step of a clear: what is stored, and the one-time rewards of levels 10 and 20.
#include <gtest/gtest.h>

#include "blockrules/ZelProgress.h"

namespace ryn {
namespace {

TEST(ZelProgress, StoresNewProgressAndPaysEachMilestoneOnce) {
    struct Case {
        const char* name;
        ZelProgressInput in;
        std::optional<int> stored;
        std::optional<std::string_view> reward;
    };
    // In these cases a value is stored just where the second number exceeds the first, as 2 over 1
    // in the first clear of 1. The two flags say whether the rewards of 10 and 20 are already
    // taken; {12, 11, 12} shows that a later replay of 10 pays nothing even with its flag false.
    const Case cases[] = {
        {"first clear of 1", {1, 2, 1, false, false}, 2, std::nullopt},
        {"replay of 1", {5, 2, 5, false, false}, std::nullopt, std::nullopt},
        {"first clear of 10", {10, 11, 10, false, false}, 11, "Zel_GetStar10"},
        {"replay of 10 after 11", {12, 11, 12, false, false}, std::nullopt, std::nullopt},
        {"replay of 10 before 11, reward taken", {11, 11, 11, true, false}, std::nullopt, std::nullopt},
        {"first clear of 20", {20, 21, 20, true, false}, 21, "Zel_GetStar20"},
        {"replay of 20", {21, 21, 21, true, true}, std::nullopt, std::nullopt},
        {"10 cleared again before the reward was stored", {11, 11, 11, false, false}, std::nullopt, "Zel_GetStar10"},
    };
    for (const Case& c : cases) {
        const ZelProgressStep step = ZelProgressAfterClear(c.in);
        // nullopt means nothing to write, so a needless store fails here just as a missing one
        // does.
        EXPECT_EQ(step.newCleared, c.stored) << c.name;
        EXPECT_EQ(step.rewardKey, c.reward) << c.name;
    }
}

}  // namespace
}  // namespace ryn

// The generator: the levels it pins (first level, first showings, reminders) come out byte for byte
// as shipped, so the shipped files are its output; and its random source never picks what it must not.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "levelgen/LevelFile.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/LevelWriter.h"
#include "levelgen/SeededRandom.h"
#include "levelgen/WorldTable.h"

namespace ryn::levelgen {
namespace {

TEST(LevelGeneratorTest, PinnedLevelsComeOutAsShipped) {
    std::vector<LevelId> pinned{{1, 1}, {2, 4}, {3, 1}};
    for (const MechanicIntro& intro : kMechanicIntros) pinned.push_back(intro.first);
    for (LevelId id : pinned) {
        SCOPED_TRACE(std::to_string(id.world) + "-" + std::to_string(id.level));
        const std::optional<GeneratedLevel> level = GenerateLevel(id);
        ASSERT_TRUE(level.has_value());
        EXPECT_EQ(WriteLevelText(level->model), ReadFileText(LevelFilePath(RYN_LEVELS_DIR, id.world, id.level)));
    }
}

TEST(LevelGeneratorTest, FirstLevelIsATriangle) {
    const std::optional<GeneratedLevel> first = GenerateLevel({1, 1});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->model.numNode, 3);
    EXPECT_EQ(first->model.numEdge, 3);
}

TEST(LevelGeneratorTest, RandomSourceKeepsToItsRangesAndWeights) {
    SeededRandom rng(7);
    std::vector<int> seen(4, 0);
    bool lowSeen = false;
    bool highSeen = false;
    for (int i = 0; i < 2000; ++i) {
        ++seen[static_cast<std::size_t>(rng.PickWeighted({0.0, 1.0, 0.0, 2.0}))];
        const int r = rng.Range(-2, 2);
        ASSERT_GE(r, -2);
        ASSERT_LE(r, 2);
        lowSeen = lowSeen || r == -2;
        highSeen = highSeen || r == 2;
    }
    EXPECT_EQ(seen[0] + seen[2], 0);
    EXPECT_GT(seen[3], seen[1]);
    EXPECT_TRUE(lowSeen && highSeen);
    EXPECT_EQ(rng.PickWeighted({0.0, 0.0}), -1);
}

}  // namespace
}  // namespace ryn::levelgen

// The generator: the levels it pins (first level, first showings, reminders) are among its first
// candidates byte for byte, so the shipped files are its output; and its random source never picks
// what it must not.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "levelgen/LayoutFamily.h"
#include "levelgen/LevelFile.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/LevelWriter.h"
#include "levelgen/PlayArea.h"
#include "levelgen/SeededRandom.h"
#include "levelgen/WorldTable.h"

namespace ryn::levelgen {
namespace {

// Every pinned place (first levels, first showings, practice levels, reminders), since their plans
// draw from the random source in an order the compiler must not choose.
TEST(LevelGeneratorTest, PinnedLevelsComeOutAsShipped) {
    std::vector<LevelId> pinned;
    for (int world = 1; world <= kWorldCount; ++world) {
        for (int level = 1; level <= LevelsInWorld(world); ++level) {
            if (IsPinned({world, level})) pinned.push_back({world, level});
        }
    }
    for (LevelId id : pinned) {
        SCOPED_TRACE(std::to_string(id.world) + "-" + std::to_string(id.level));
        const std::optional<std::string> shipped = ReadFileText(LevelFilePath(RYN_LEVELS_DIR, id.world, id.level));
        ASSERT_TRUE(shipped.has_value());
        bool found = false;
        // The easiest of the first few candidates, or a later one where those repeat earlier levels.
        for (const GeneratedLevel& c : LevelCandidates(id, 4 * kPinnedLevelCandidates)) {
            found = found || WriteLevelText(c.model, c.family) == *shipped;
        }
        EXPECT_TRUE(found);
    }
}

TEST(LevelGeneratorTest, FirstLevelIsATriangle) {
    const std::vector<GeneratedLevel> first = LevelCandidates({1, 1}, 1);
    // Guards the index below against an empty list.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].model.numNode, 3);
    EXPECT_EQ(first[0].model.numEdge, 3);
}

TEST(LevelGeneratorTest, EveryLayoutFamilyPlacesRoomyNodesInThePlayArea) {
    for (int f = 0; f < kFamilyCount; ++f) {
        const auto family = static_cast<LayoutFamily>(f);
        SCOPED_TRACE(std::string(FamilyName(family)));
        for (int count : {4, 9, 12}) {
            int placed = 0;
            for (std::uint32_t seed = 1; seed <= 20; ++seed) {
                SeededRandom rng(seed);
                const BoardLayout layout = PlaceFamily(family, count, rng);
                if (layout.nodes.empty()) continue;
                ++placed;
                ASSERT_EQ(layout.nodes.size(), static_cast<std::size_t>(count));
                for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
                    EXPECT_TRUE(
                        PlayArea::Contains(static_cast<int>(layout.nodes[i].x), static_cast<int>(layout.nodes[i].y)));
                    for (std::size_t j = 0; j < i; ++j)
                        EXPECT_GE(Distance(layout.nodes[i], layout.nodes[j]), PlayArea::kMinNodeDistance);
                }
                if (family == LayoutFamily::Mirror) {
                    for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
                        const Point m = layout.nodes[static_cast<std::size_t>(layout.mirror[i])];
                        EXPECT_EQ(m.x, 1080.0 - layout.nodes[i].x);
                        EXPECT_EQ(m.y, layout.nodes[i].y);
                    }
                }
            }
            EXPECT_GT(placed, 0) << count << " nodes";
        }
    }
}

TEST(LevelGeneratorTest, RandomSourceKeepsToItsRangesAndWeights) {
    SeededRandom rng(7);
    std::vector<int> seen(4, 0);
    bool lowSeen = false;
    bool highSeen = false;
    for (int i = 0; i < 2000; ++i) {
        // Indexes 0 and 2 have no weight and must never come up. Index 3 has twice the weight of
        // index 1, so about 1333 and 667 of the 2000 draws are expected, a wide margin for the
        // comparison below.
        ++seen[static_cast<std::size_t>(rng.PickWeighted({0.0, 1.0, 0.0, 2.0}))];
        const int r = rng.Range(-2, 2);
        ASSERT_GE(r, -2);
        ASSERT_LE(r, 2);
        // Both ends of the range are inclusive, and each must turn up at least once.
        lowSeen = lowSeen || r == -2;
        highSeen = highSeen || r == 2;
    }
    EXPECT_EQ(seen[0] + seen[2], 0);
    EXPECT_GT(seen[3], seen[1]);
    EXPECT_TRUE(lowSeen && highSeen);
    // With no positive weight there is nothing to pick, and -1 says so; a caller must test for it
    // before indexing.
    EXPECT_EQ(rng.PickWeighted({0.0, 0.0}), -1);
}

}  // namespace
}  // namespace ryn::levelgen

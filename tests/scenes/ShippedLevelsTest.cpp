// The shipped level files, one per mechanic, played in the scene by touch along their own solutions:
// each clears and hands over to the results panel.
#include "PlayFixture.h"
#include "linerules/StepEntry.h"

namespace ryn::test {
namespace {

struct ShippedLevel {
    int world, level;
};

void PrintTo(const ShippedLevel& l, std::ostream* os) { *os << l.world << "-" << l.level; }

class ShippedLevelsTest : public PlayFixture, public ::testing::WithParamInterface<ShippedLevel> {
protected:
    // Drags from node to node; where the stroke jumped (a warp) or a warp is to be made, the finger
    // lifts and touches the next node instead, as a player would.
    void PlaySolution() {
        const LevelModel& level = MapData::instance->level;
        int finger = level.SolutionNode(0);
        PressNode(finger);
        for (std::size_t i = 1; i < level.Solution.size(); ++i) {
            const int next = level.SolutionNode(i);
            if (Stroke().m_icurrent != finger || Stroke().m_bmakewarp) {
                Release();
                PressNode(next);
            } else {
                DragToNode(next);
            }
            finger = next;
            ASSERT_EQ(Stroke().m_vsolve.size(), i + 1) << "solution entry " << i << " was not taken";
        }
        Release();
    }
};

TEST_P(ShippedLevelsTest, ClearsAlongItsSolution) {
    harness_.UseAssetFolder(RYN_ASSET_DIR);
    const auto [world, level] = GetParam();
    Play(world, level);
    PlaySolution();
    EXPECT_TRUE(Game().Rules()->IsCleared());
    EXPECT_EQ(RynData::Level, level + 1);
    harness_.Advance(0.3);
    EXPECT_EQ(TextOf("ClearedLevel"), std::to_string(world) + "-" + std::to_string(level));
    EXPECT_TRUE(std::filesystem::exists(harness_.DataFolder() / "varnok_ryn.png"));
}

// The first level of each mechanic.
INSTANTIATE_TEST_SUITE_P(FirstOfEachMechanic, ShippedLevelsTest,
                         ::testing::Values(ShippedLevel{1, 1}, ShippedLevel{1, 21}, ShippedLevel{1, 41},
                                           ShippedLevel{1, 71}, ShippedLevel{2, 1}, ShippedLevel{2, 61},
                                           ShippedLevel{4, 1}, ShippedLevel{5, 1}, ShippedLevel{6, 1},
                                           ShippedLevel{6, 100}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.world) + "_" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace ryn::test

// What makes a stroke feel drawn: each node reached pops and settles back to its size, a warp jump
// carries the current-node marker across from one warp node to the other, and a clear sends a wave
// along the stroke that is over, every segment back to its look, before the results panel comes up.
#include <vector>

#include "PlayFixture.h"
#include "SceneLevel.h"
#include "engine/LineRenderer.h"
#include "engine/RectTransform.h"
#include "linepuzzle/StrokeFlourish.h"

namespace ryn::test {
namespace {

// 0 - 1 plain, 1 and 2 a warp pair, 2 - 3 plain: the stroke 0, 1 (carried to 2), 3 clears.
const SceneLevel kWarpLevel =
    SceneLevel({{"BLUE", 300, 1400}, {"YELLOW", 300, 900}, {"YELLOW", 780, 900}, {"BLUE", 780, 1400}})
        .Edge(0, 1, 1, 1)
        .Edge(1, 2, 5, 5)
        .Edge(2, 3, 1, 1)
        .EdgeCount(2);

class PlayFlourishTest : public PlayFixture {
protected:
    void SetUp() override {
        WriteLevel(1, 1, kWarpLevel.Xml());
        Play(1, 1);
    }
    float Scale(int node) const { return Node(node).GetTransform().LocalScale().x; }
    Vec3 Marker() const { return harness_.Find("CurrentSelected")->GetTransform().Position(); }
    float PanelY() const { return harness_.Find("ClearMenu")->GetRectTransform()->anchoredPosition.y; }
};

TEST_F(PlayFlourishTest, TheNodeReachedPopsAndTheWarpCarriesTheMarkerAcross) {
    PressNode(0);
    harness_.RunFrames(2);
    EXPECT_GT(Scale(0), 1) << "the first node pops";
    DragToNode(1);
    harness_.RunFrames(2);  // the step comes on the drag's last frame, its tweens from the next
    EXPECT_EQ(Stroke().m_icurrent, 2) << "carried on from the partner";
    EXPECT_GT(Scale(1), 1) << "the warp node reached pops";
    EXPECT_GT(Scale(2), 1) << "and so does its partner, where the stroke goes on";
    const float from = Node(1).GetTransform().Position().x, to = Node(2).GetTransform().Position().x;
    EXPECT_GT(Marker().x, from + 0.01f) << "the marker has left the warp node";
    EXPECT_LT(Marker().x, to - 0.01f) << "and is still on its way";

    harness_.Advance(StrokeFlourish::kWarpTravelSeconds + 0.05);
    EXPECT_FLOAT_EQ(Marker().x, to);
    EXPECT_FLOAT_EQ(Marker().y, Node(2).GetTransform().Position().y);
    for (const int n : {0, 1, 2}) EXPECT_EQ(Scale(n), 1) << "node " << n << " settles back to its size";
}

TEST_F(PlayFlourishTest, TheClearsSweepRunsAlongTheStrokeAndEndsBeforeTheResults) {
    const float parked = PanelY();
    PressNode(0);
    DragToNode(1);
    struct Look {
        float startWidth;
        Color startColor, endColor;
    };
    std::vector<Look> before;
    const auto segments = [this] { return harness_.Find("Strokes")->GetComponentsInChildren<LineRenderer>(); };
    DragToNode(3);
    ASSERT_FALSE(RynData::TouchEnabled) << "cleared";
    for (const LineRenderer* line : segments()) before.push_back({line->startWidth, line->startColor, line->endColor});
    ASSERT_EQ(before.size(), 2u);

    harness_.Advance(StrokeFlourish::kSweepSeconds * 0.1);
    const auto lines = segments();
    EXPECT_GT(lines[0]->startWidth, before[0].startWidth) << "the wave is on the first segment";
    EXPECT_EQ(lines[1]->startWidth, before[1].startWidth) << "and has not reached the last";
    EXPECT_EQ(PanelY(), parked);

    harness_.Advance(StrokeFlourish::kSweepSeconds * 0.9 + 0.01);
    EXPECT_EQ(PanelY(), parked) << "the panel waits for the wave";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->startWidth, before[i].startWidth) << "segment " << i << " is back to its look";
        EXPECT_EQ(lines[i]->startColor, before[i].startColor) << "segment " << i;
        EXPECT_EQ(lines[i]->endColor, before[i].endColor) << "segment " << i;
    }
    harness_.Advance(0.1);
    EXPECT_NE(PanelY(), parked) << "the results come up in the present wait";
}

}  // namespace
}  // namespace ryn::test

// The play scene after the window changes shape: margins worked out again, and the board laid out
// again for the new shape with the stroke, the coins and the level kept; every button and the whole
// board stay in view on shapes from 360 x 640 to 1600 x 1000.
#include <cmath>

#include "PlayFixture.h"
#include "SceneLevel.h"
#include "engine/LineRenderer.h"

namespace ryn::test {
namespace {

// A green arrow 0 -> 1 and plain lines around it; 1 - 2 is double.
const SceneLevel kLevel =
    SceneLevel({{"GREEN", 200, 1450}, {"BLUE", 880, 1450}, {"BLUE", 880, 420}, {"BLUE", 200, 420}})
        .Edge(0, 1, 7, 0)
        .Edge(1, 2, 2, 2)
        .Edge(2, 3, 1, 1)
        .Edge(3, 0, 1, 1)
        .EdgeCount(6);

class PlayResizeTest : public PlayFixture {
protected:
    void SetUp() override { WriteLevel(1, 1, kLevel.Xml()); }
    void Resize(int width, int height) {
        harness_.GetEngine().SetScreenSize(width, height);
        harness_.RunFrames(2);
    }
    static bool Near(Vec3 a, Vec3 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }
    bool JoinsNodes(const GameObject& line) {
        const LineRenderer& l = *line.GetComponent<LineRenderer>();
        int ends = 0;
        for (int n = 0; n < 4; ++n) {
            ends += Near(l.GetPosition(0), Node(n).GetTransform().Position()) ? 1 : 0;
            ends += Near(l.GetPosition(1), Node(n).GetTransform().Position()) ? 1 : 0;
        }
        return ends == 2;
    }
    void ExpectEveryLineOnItsNodes() {
        for (const char* container : {"Edges", "Strokes"}) {
            for (const GameObject* line : harness_.Find(container)->Children()) {
                if (!line->IsDestroyed()) {
                    EXPECT_TRUE(JoinsNodes(*line)) << container << " " << line->Name();
                }
            }
        }
    }
    // Whether the world point lies inside the camera's view, `margin` units clear of its edges.
    bool InView(Vec3 p, float margin) {
        const Camera& camera = harness_.GetEngine().GetCamera();
        const float halfHeight = camera.WorldHeight() / 2;
        const float halfWidth = halfHeight * static_cast<float>(camera.PixelWidth()) /
                                static_cast<float>(camera.PixelHeight());
        return std::abs(p.x - camera.center.x) <= halfWidth - margin &&
               std::abs(p.y - camera.center.y) <= halfHeight - margin;
    }
};

TEST_F(PlayResizeTest, TheBoardIsLaidOutAgainWithTheStrokeKept) {
    Play(1, 1);
    Draw({2, 3, 0});  // arrives at the green tail: the arrow turns
    harness_.Advance(0.3);
    const std::vector<std::int32_t> stroke = Stroke().m_vsolve;
    const float arrowTurn = harness_.Find("GreenArrow")->GetTransform().Rotation();
    for (const auto& [w, h] : {std::pair{800, 960}, std::pair{400, 1000}, std::pair{540, 960}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Resize(w, h);
        EXPECT_EQ(Stroke().m_vsolve, stroke);
        EXPECT_EQ(Segments(), 2u);
        ExpectEveryLineOnItsNodes();
        EXPECT_TRUE(OnNode("CurrentSelected", 0));
        EXPECT_TRUE(OnNode("StartLabel", 2));
        EXPECT_NEAR(std::remainder(harness_.Find("GreenArrow")->GetTransform().Rotation() - arrowTurn, 360.0f), 0,
                    1e-3f)
            << "still turned";
        EXPECT_EQ(TextOf("Level"), "1-1");
    }
    Game().Undo();  // the stroke goes on from where it was: undo takes back its last step
    harness_.RunFrames(1);
    EXPECT_EQ(Segments(), 1u);
    EXPECT_TRUE(OnNode("CurrentSelected", 3));
}

TEST_F(PlayResizeTest, EveryButtonAndTheWholeBoardStayInViewOnEveryShape) {
    Play(1, 1);
    const float nodeRadius = 60 * harness_.GetEngine().GetCamera().WorldHeight() / 1920;
    for (const auto& [w, h] : {std::pair{360, 640}, std::pair{400, 1000}, std::pair{1600, 1000}, std::pair{1080, 1920},
                               std::pair{720, 1600}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        Resize(w, h);
        for (int n = 0; n < 4; ++n)
            EXPECT_TRUE(InView(Node(n).GetTransform().Position(), nodeRadius * 0.9f)) << "node " << n;
        for (const char* button :
             {"PauseButton", "HintButton", "SolutionButton", "ResetButton", "UndoButton", "StarCoinMenu"}) {
            EXPECT_TRUE(InView(harness_.Find(button)->GetTransform().Position(), 0)) << button;
        }
        ExpectEveryLineOnItsNodes();
    }
}

}  // namespace
}  // namespace ryn::test

// What the player must be able to read on the board: the pointer line against the board (on a band of
// the board's colour wherever it crosses something else), every start label against its node (WCAG
// contrast of at least 3:1, in both themes and colour-blind mode), and a stroke that reads as one path
// also over double and orange edges; a double edge that reads as two strokes; and the labels of the hint
// and solution panels' buttons.
#include <cmath>

#include "PlayFixture.h"
#include "SceneLevel.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "linepuzzle/ColorSet.h"
#include "linepuzzle/StrokeCasing.h"
#include "linerules/BoardStyle.h"
#include "state/ThemePalette.h"
#include "support/Contrast.h"

namespace ryn::test {
namespace {

constexpr double kLegible = 3.0;

// 0 - 1 plain, 1 - 2 double, 2 - 3 orange; node 4 is a warp maker joined to 3; 0 - 5 plain.
const SceneLevel kLevel = SceneLevel({{"BLUE", 250, 1300},
                                      {"BLUE", 800, 1300},
                                      {"BLUE", 800, 800},
                                      {"BLUE", 250, 800},
                                      {"SILVER", 540, 500},
                                      {"BLUE", 900, 450}})
                              .Edge(0, 1, 1, 1)
                              .Edge(1, 2, 2, 2)
                              .Edge(2, 3, 8, 8)
                              .Edge(3, 4, 1, 1)
                              .Edge(0, 5, 1, 1);

struct Look {
    const char* name;
    THEME theme;
    bool colourBlind;
};
constexpr Look kLooks[] = {{"white", THEME::WHITE, false},
                           {"black", THEME::BLACK, false},
                           {"white, colour-blind", THEME::WHITE, true},
                           {"black, colour-blind", THEME::BLACK, true}};

class PlayLegibilityTest : public PlayFixture {
protected:
    void SetUp() override { WriteLevel(1, 1, kLevel.Xml()); }
    void PlayIn(const Look& look) {
        BindStore();
        SecurePlayerPrefs::SetInt(RynData::dataTheme, look.theme == THEME::BLACK ? 2 : 1);
        SecurePlayerPrefs::SetInt(RynData::dataColorBlindMode, look.colourBlind ? 1 : 0);
        RynData::Theme = look.theme;
        RynData::isColorBlind = look.colourBlind;
        Play(1, 1);
    }
};

TEST_F(PlayLegibilityTest, ThePointerLineStandsOutOnTheBoardInEveryLook) {
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        PlayIn(look);
        PressNode(0);
        const GameObject& pointerLine = *Game().edge_pointer.Get();
        const LineRenderer* line = pointerLine.GetComponent<LineRenderer>();
        const Color board = ThemePalette::For(look.theme).background;
        EXPECT_EQ(line->startColor.a, 1) << "a translucent line takes the board's colour";
        EXPECT_GE(Contrast(line->startColor, board), kLegible);
        // Over nodes, edges and the stroke the line lies on its band in the board's colour.
        const StrokeCasing* band = pointerLine.GetComponent<StrokeCasing>();
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->color, board);
        EXPECT_GT(band->margin, 0);
        EXPECT_EQ(static_cast<const void*>(pointerLine.Drawables().front().component), static_cast<const void*>(band))
            << "the band is drawn first, under the line";
        Release();
    }
}

TEST_F(PlayLegibilityTest, EveryStartLabelStandsOutOnItsNode) {
    for (const bool colourBlind : {false, true}) {
        RynData::isColorBlind = colourBlind;
        for (const NODE_TYPE type :
             {NODE_TYPE::BLUE, NODE_TYPE::YELLOW, NODE_TYPE::GREEN, NODE_TYPE::MAGENTA, NODE_TYPE::SILVER}) {
            EXPECT_GE(Contrast(GameController::StartLabelColor(type), ColorSet::Node(type)), kLegible)
                << static_cast<int>(type) << (colourBlind ? ", colour-blind" : "");
        }
        EXPECT_GE(Contrast(Colors::White, ColorSet::Node(NODE_TYPE::PURPLE)), kLegible) << "the purple counter";
    }
}

TEST_F(PlayLegibilityTest, TheStartLabelFollowsItsNodeWhenItBecomesTheMadeWarpsEnd) {
    Play(1, 1);
    Draw({0, 1, 2, 3, 4});
    ASSERT_TRUE(Stroke().m_bmakewarp);
    PressNode(0);  // the start node becomes the warp's silver end
    ASSERT_EQ(Stroke().warpmakerdest, 0);
    const Color label = harness_.Get<Text>("StartLabel")->color;
    EXPECT_GE(Contrast(label, ColorSet::Node(NODE_TYPE::SILVER)), kLegible);
}

TEST_F(PlayLegibilityTest, EverySegmentLiesOnABandInTheStrokeColour) {
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        PlayIn(look);
        Draw({0, 1, 2, 3});  // plain, double crossed once, orange
        const Color stroke =
            ColorSet::Edge(SegmentColorIndex(SegmentKind::Stroke, {look.theme == THEME::BLACK, look.colourBlind}));
        ASSERT_EQ(Segments(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const GameObject& segment = *harness_.Find("Strokes")->Child(i);
            const StrokeCasing* casing = segment.GetComponent<StrokeCasing>();
            ASSERT_NE(casing, nullptr) << i;
            EXPECT_EQ(casing->color, stroke) << i;
            EXPECT_GT(casing->margin, 0) << i;
            EXPECT_EQ(static_cast<const void*>(segment.Drawables().front().component), static_cast<const void*>(casing))
                << "the band is drawn first, under the line";
        }
        EXPECT_NE(harness_.Find("Strokes")->Child(1)->GetComponent<LineRenderer>()->startColor, stroke)
            << "the double edge crossed once keeps its own colour on the band";
    }
}

// The lines an object draws, as the frame would.
std::vector<LineItem> LinesOf(const GameObject& object) {
    DrawList list;
    for (const auto& [component, drawable] : object.Drawables()) {
        if (component->enabled) drawable->Draw(list, 1);
    }
    std::vector<LineItem> lines;
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Line) lines.push_back(item.line);
    }
    return lines;
}

// Signed distance of a point from the line through `from` and `to`, across it.
float Across(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    return (d.x * (point.y - from.y) - d.y * (point.x - from.x)) / d.Length();
}

TEST_F(PlayLegibilityTest, ADoubleEdgeIsTwoParallelStrokesInItsColourThatItsSegmentCovers) {
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        PlayIn(look);
        const Color doubleColour = ColorSet::Edge(look.theme == THEME::BLACK ? 10 : 1);
        const Vec2 from = Node(2).GetTransform().Position().xy(), to = Node(1).GetTransform().Position().xy();
        const std::vector<LineItem> strands = LinesOf(*harness_.Find("Edge_2_1"));
        ASSERT_EQ(strands.size(), 2u);
        const float sides[] = {Across(strands[0].from, from, to), Across(strands[1].from, from, to)};
        EXPECT_NEAR(sides[0], -sides[1], 1e-4f) << "one either side of the edge";
        for (const LineItem& strand : strands) {
            EXPECT_EQ(strand.fromColor, doubleColour);
            EXPECT_NEAR(Across(strand.to, from, to), Across(strand.from, from, to), 1e-4f) << "parallel";
            EXPECT_GT(std::abs(sides[0]) - strand.fromWidth / 2, 0) << "a gap between the strokes";
        }
        Draw({0, 1, 2});  // the double edge crossed once
        const GameObject& segment = *harness_.Find("Strokes")->Child(1);
        const float covered = segment.GetComponent<LineRenderer>()->startWidth / 2 +
                              segment.GetComponent<StrokeCasing>()->margin;
        EXPECT_GE(covered, std::abs(sides[0]) + strands[0].fromWidth / 2) << "the segment hides both strokes";
    }
}

TEST_F(PlayLegibilityTest, EveryHelpPanelButtonLabelStandsOutOnItsButton) {
    for (const Look& look : {kLooks[0], kLooks[1]}) {
        SCOPED_TRACE(look.name);
        PlayIn(look);
        for (const char* name :
             {"HintBuy", "HintVideo", "HintCancel", "NetworkErrorOk", "SolutionBuy", "SolutionCancel"}) {
            SCOPED_TRACE(name);
            const Color face = harness_.Get<Image>(name)->color;
            const Color label = harness_.Get<Text>((std::string(name) + "Label").c_str())->color;
            EXPECT_GE(Contrast(label, face), kLegible);
        }
    }
}

}  // namespace
}  // namespace ryn::test

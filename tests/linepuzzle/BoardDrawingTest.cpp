// The board as the loader draws it: the loading sequence, each edge line once with its name and
// colour, arrows placed and turned, the special signs, and a refused file shown as such.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <sys/stat.h>

#include "LevelBuilder.h"
#include "PlayBoardScene.h"

namespace ryn {
namespace {

using test::LevelBuilder;
using test::PlayBoard;
using test::Turn;

// Names go into a set, so two children with the same name count once. A caller that must rule out
// duplicates has to compare ChildCount() as well.
std::set<std::string> ChildNames(const GameObject& container) {
    std::set<std::string> names;
    for (const GameObject* child : container.Children()) names.insert(child->Name());
    return names;
}

// Returns null both when no child has that name and when the child carries no LineRenderer, so
// callers that read several fields assert on the result first.
const LineRenderer* LineOf(const GameObject& container, const std::string& name) {
    const GameObject* edge = container.FindChild(name);
    return edge ? edge->GetComponent<LineRenderer>() : nullptr;
}

using test::ExpectNear;

// Each pair of checks brackets one step of the loading sequence: 0.25 s and 0.35 s lie around the
// load at 0.3, 0.35 s and 0.55 s around the drawing at 0.5, 0.85 s and 0.95 s around touch at 0.9.
// Moving a step past its bracket fails the test.
TEST_F(PlayBoard, LoadsAtPointThreeDrawsAtPointFiveAndEnablesTouchAtPointNine) {
    WriteLevel(1, LevelBuilder(3).Edge(0, 1, 1, 1).Edge(1, 2, 1, 1).EdgeCount(2).Xml());
    Play(1, 0.25);
    EXPECT_FALSE(RynData::TouchEnabled);
    EXPECT_EQ(MapData::instance->level.numNode, 0);
    H().Advance(0.1);  // 0.35 s
    EXPECT_EQ(MapData::instance->level.numNode, 3);
    EXPECT_EQ(MapData::instance->level.numEdge, 2);
    // The model is already filled here but no node object exists yet, which shows that loading and
    // drawing are separate steps.
    EXPECT_EQ(Find("0"), nullptr);
    H().Advance(0.2);  // 0.55 s
    ASSERT_NE(Find("2"), nullptr);
    EXPECT_EQ(MapData::instance->NodeObject(2), Find("2"));
    EXPECT_FALSE(RynData::TouchEnabled);
    H().Advance(0.3);  // 0.85 s
    EXPECT_FALSE(RynData::TouchEnabled);
    H().Advance(0.1);  // 0.95 s
    EXPECT_TRUE(RynData::TouchEnabled);
}

// The margin has to be set before Play, because it is added to y while the level loads. Node 0 is
// written at y 840 and lands on 840 + 120 = 960, which maps to the world origin.
TEST_F(PlayBoard, NodesSitAtTheirPositionsPlusMarginsInTheirColours) {
    RynData::Height_Margin = 120;
    WriteLevel(1, LevelBuilder(2).Type(1, "YELLOW").At(0, 540, 840).At(1, 100, 200).Edge(0, 1, 1, 1).Xml());
    Play(1);
    ExpectNear(MapData::instance->NodePosition(0), {0, 0, 0});  // 540, 960: the centre of the layout
    // The node list of MapData holds the shifted value, 200 + 120, not the 200 written in the
    // file.
    EXPECT_EQ(MapData::instance->nodeList[1].y, 320);
    EXPECT_EQ(Find("1")->GetComponent<Image>()->color, ColorSet::Node(NODE_TYPE::YELLOW));
    EXPECT_EQ(Find("1")->Layer(), LayerMask::Node);
}

TEST_F(PlayBoard, EveryEdgeIsDrawnOnceWithItsNameAndColour) {
    // 5-2 plain both ways, 0->1 plain one way, 1-3 double, 4->3 double one way, orange 2-4 stored
    // only above the diagonal, magenta 6 with open edge to 0 and closed edge to 1, green 3->5,
    // warp pair 7-8 (never drawn).
    WriteLevel(1, LevelBuilder(9)
                      .Type(6, "MAGENTA")
                      .Edge(5, 2, 1, 1)
                      .Edge(0, 1, 1, 0)
                      .Edge(1, 3, 2, 2)
                      .Edge(4, 3, 2, 0)
                      .Edge(2, 4, 8, 0)
                      .Edge(6, 0, 3, 1)
                      .Edge(6, 1, 4, 0)
                      .Edge(3, 5, 7, 0)
                      .Edge(7, 8, 5, 5)
                      .Xml());
    Play(1);
    const GameObject& edges = Container("Edges");
    // A pair with equal codes both ways is drawn from the cell below the diagonal, so the double
    // line written as 1, 3 is named Edge_3_1. One-way, magenta and green lines keep the direction
    // of their code. Orange 2-4 is absent because its cell [4][2] is 0, so seven of the nine
    // written edges remain.
    EXPECT_EQ(ChildNames(edges), (std::set<std::string>{"Edge_5_2", "Edge_0_1", "Edge_3_1", "Edge_4_3", "Edge_6_0",
                                                        "Edge_6_1", "Edge_3_5"}));
    // The set above would hide a repeated name; the count catches it.
    EXPECT_EQ(edges.ChildCount(), 7u) << "a line drawn twice";
    const std::pair<const char*, int> colours[] = {{"Edge_5_2", 0}, {"Edge_0_1", 0}, {"Edge_3_1", 1}, {"Edge_4_3", 1},
                                                   {"Edge_6_0", 4}, {"Edge_6_1", 4}, {"Edge_3_5", 3}};
    for (const auto& [name, index] : colours) {
        const LineRenderer* line = LineOf(edges, name);
        ASSERT_NE(line, nullptr) << name;
        EXPECT_EQ(line->startColor, ColorSet::Edge(index)) << name;
        EXPECT_EQ(line->endColor, ColorSet::Edge(index)) << name;
    }
    // The line runs in the order of its name: point 0 at the first node, point 1 at the second.
    ExpectNear(LineOf(edges, "Edge_5_2")->GetPosition(0), MapData::instance->NodePosition(5));
    ExpectNear(LineOf(edges, "Edge_5_2")->GetPosition(1), MapData::instance->NodePosition(2));
    // The arrows belong to 0->1 and 4->3. Green 3->5 and the closed magenta edge also have a zero
    // in the opposite cell, yet add nothing to this container.
    EXPECT_EQ(Container("Arrows").ChildCount(), 2u) << "arrows only on the two one-way edges";
}

// Both settings are on at once, and each governs different lines: the black theme moves plain from
// 0 to 9 and double from 1 to 10, while colour-blind mode moves green from 3 to 8.
TEST_F(PlayBoard, BlackThemeAndColourBlindColours) {
    RynData::Theme = THEME::BLACK;
    RynData::isColorBlind = true;
    WriteLevel(1, LevelBuilder(4).Type(3, "GREEN").Edge(1, 0, 1, 1).Edge(2, 1, 2, 2).Edge(0, 2, 7, 0).Xml());
    Play(1);
    const GameObject& edges = Container("Edges");
    EXPECT_EQ(LineOf(edges, "Edge_1_0")->startColor, ColorSet::Edge(9));
    EXPECT_EQ(LineOf(edges, "Edge_2_1")->startColor, ColorSet::Edge(10));
    EXPECT_EQ(LineOf(edges, "Edge_0_2")->startColor, ColorSet::Edge(8));
    // The green arrow comes from code 7 on edge 0->2, although the node typed GREEN is node 3,
    // which has no edge here.
    EXPECT_EQ(Find("GreenArrow")->GetComponent<Image>()->color, ColorSet::Edge(8));
    EXPECT_EQ(Find("3")->GetComponent<Image>()->color, ColorSet::instance->NodeColorList[6]);
}

// Three eighths is measured from the node the edge leaves. On the edge to node 1, 400 units long,
// the arrow sits 150 units above node 0. Angles run counterclockwise from pointing right, so up is
// 90 and left is 180.
TEST_F(PlayBoard, ArrowsSitThreeEighthsAlongAndPointAlongTheEdge) {
    // From node 0: node 1 straight above, node 2 straight left, node 3 down and left at 45 degrees.
    WriteLevel(1, LevelBuilder(4)
                      .At(0, 540, 900)
                      .At(1, 540, 1300)
                      .At(2, 140, 900)
                      .At(3, 340, 700)
                      .Edge(0, 1, 1, 0)
                      .Edge(0, 2, 2, 0)
                      .Edge(0, 3, 1, 0)
                      .Xml());
    Play(1);
    const GameObject& arrows = Container("Arrows");
    ASSERT_EQ(arrows.ChildCount(), 3u);
    // Indexed like the children of Arrows, so the test also relies on the arrows being created in
    // order of their target node.
    const float angles[] = {90, 180, 225};
    const MapData& map = *MapData::instance;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("arrow to node " + std::to_string(i + 1));
        const GameObject& arrow = *arrows.Child(i);
        EXPECT_NEAR(Turn(arrow.GetTransform().Rotation()), angles[i], 1e-3f);
        const Vec3 a = map.NodePosition(0);
        const Vec3 b = map.NodePosition(i + 1);
        ExpectNear(arrow.GetTransform().Position(), a * (5.0f / 8) + b * (3.0f / 8));
        // The edge to node 2 has code 2, a double line, so its arrow takes the double colour; the
        // other two are plain.
        EXPECT_EQ(arrow.GetComponent<Image>()->color, ColorSet::Edge(i == 1 ? 1 : 0));
    }
}

// The green arrow uses the same three-eighths rule as ordinary arrows, but the magenta signs sit
// at the middle of their edges. O marks the edge with code 3 and X the one with code 4, each
// turned along its edge away from the magenta node: right is 0, straight down is 270.
TEST_F(PlayBoard, GreenAndMagentaSignsArePlaced) {
    WriteLevel(1, LevelBuilder(4)
                      .Type(0, "MAGENTA")
                      .At(0, 540, 900)
                      .At(1, 940, 900)
                      .At(2, 540, 500)
                      .At(3, 140, 900)
                      .Edge(0, 1, 3, 1)
                      .Edge(0, 2, 4, 0)
                      .Edge(3, 0, 7, 0)
                      .Xml());
    Play(1);
    const MapData& map = *MapData::instance;
    const Transform& green = Find("GreenArrow")->GetTransform();
    ExpectNear(green.Position(), map.NodePosition(3) * (5.0f / 8) + map.NodePosition(0) * (3.0f / 8));
    EXPECT_NEAR(Turn(green.Rotation()), 0, 1e-3f);
    EXPECT_EQ(Find("GreenArrow")->GetComponent<Image>()->color, ColorSet::Edge(3));
    const Transform& o = Find("MagentaO")->GetTransform();
    const Transform& x = Find("MagentaX")->GetTransform();
    ExpectNear(o.Position(), (map.NodePosition(0) + map.NodePosition(1)) * 0.5f);
    EXPECT_NEAR(Turn(o.Rotation()), 0, 1e-3f);
    ExpectNear(x.Position(), (map.NodePosition(0) + map.NodePosition(2)) * 0.5f);
    EXPECT_NEAR(Turn(x.Rotation()), 270, 1e-3f);
}

// The expected counter is the loaded code less 10, so code 12 shows "2". The line is dotted while
// that number is above zero and solid at code 10.
struct PurpleCase {
    int loaded;
    LineMaterial material;
    const char* counter;
};

// GoogleTest finds this overload by argument type and uses it when it prints the parameter,
// instead of dumping the raw bytes of the struct.
inline void PrintTo(const PurpleCase& c, std::ostream* os) { *os << "code " << c.loaded; }

// PlayBoard already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PurpleAtLoad : public PlayBoard, public testing::WithParamInterface<PurpleCase> {};

TEST_P(PurpleAtLoad, LockedOrOpenStyleAndCounter) {
    const PurpleCase& c = GetParam();
    WriteLevel(1, LevelBuilder(3).Type(1, "PURPLE").Edge(2, 1, c.loaded, c.loaded).Edge(0, 1, 1, 1).Xml());
    Play(1);
    // The edge is written as 2, 1 with equal codes, yet its name starts at purple node 1. The
    // larger-index-first naming of plain and double lines does not apply here.
    const LineRenderer* line = LineOf(Container("Edges"), "Edge_1_2");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->material, c.material);
    EXPECT_EQ(line->startColor, ColorSet::Edge(5));
    // The map must point at the very object that was drawn, not at another line with the same
    // look.
    EXPECT_EQ(MapData::instance->purpleedge.Get(), Container("Edges").FindChild("Edge_1_2"));
    const Text& counter = *Find("PurpleCounter")->GetComponent<Text>();
    EXPECT_EQ(counter.GetText(), c.counter);
    EXPECT_EQ(counter.color, Colors::White);
    ExpectNear(Find("PurpleCounter")->GetTransform().Position(), MapData::instance->NodePosition(1));
}

INSTANTIATE_TEST_SUITE_P(Styles, PurpleAtLoad,
                         testing::Values(PurpleCase{12, LineMaterial::Dotted, "2"},
                                         PurpleCase{11, LineMaterial::Dotted, "1"},
                                         PurpleCase{10, LineMaterial::Solid, "0"}));

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// The last field is a fragment that must appear in the log.
struct BrokenCase {
    const char* name;
    std::string xml;  // empty: no file at all
    const char* logged;
};

// Test listings show the case by its name.
inline void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class RefusedLevel : public PlayBoard, public testing::WithParamInterface<BrokenCase> {};

// Comparing with a default LevelModel proves that nothing read before the error stays behind.
// MatrixPastTheEnd, for instance, gives two complete nodes but three of the four matrix cells, and
// still has to end with no nodes.
TEST_P(RefusedLevel, LeavesTheModelEmptyAndSaysSoOnTheBoard) {
    const BrokenCase& c = GetParam();
    if (!c.xml.empty()) WriteLevel(1, c.xml);
    Play(1);
    EXPECT_TRUE(H().Logged("Levels/1/1")) << "the log line names the file";
    EXPECT_TRUE(H().Logged(c.logged));
    EXPECT_EQ(MapData::instance->level, LevelModel{});
    EXPECT_TRUE(MapData::instance->nodeList.empty());
    EXPECT_EQ(Container("Nodes").ChildCount(), 0u);
    EXPECT_EQ(Container("Edges").ChildCount(), 0u);
    const GameObject* failed = Find("LoadFailed");
    ASSERT_NE(failed, nullptr) << "the message is shown";
    EXPECT_EQ(failed->GetComponent<Text>()->GetText(), "This level could not be loaded");
    // Touch has to come on after a failed load too, or the player would be stuck on the message.
    EXPECT_TRUE(RynData::TouchEnabled) << "the scene's buttons still work";
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedLevel,
                         testing::Values(BrokenCase{"TooManyNodes", "<l><s>0 </s><g>31 0</g></l>", "\"31\""},
                                         BrokenCase{"MatrixPastTheEnd",
                                                    "<l><s>0 </s><g>2 1 BLUE 1 1 BLUE 2 2 0 1 1</g></l>", "token"},
                                         BrokenCase{"BadToken", "<l><s>0 </s><g>1 0 BLUE x 1 0</g></l>", "\"x\""},
                                         BrokenCase{"Missing", "", "missing"}),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// What stands where a level file should be is named in the log line, not taken for a missing file.
TEST_F(PlayBoard, ALevelFileThatIsNoReadableFileSaysWhatItIs) {
    namespace fs = std::filesystem;
    const fs::path folder = AssetFolder() / "Levels" / "1";
    // Opening a FIFO for reading normally blocks until a writer appears, so a loader that opened
    // it without checking the file type first could hang this test.
    ASSERT_EQ(::mkfifo((folder / "1.xml").c_str(), 0600), 0);
    // The link leads to a device that never reaches an end of file, so the type check has to
    // follow links and come before reading.
    fs::create_symlink("/dev/zero", folder / "2.xml");
    WriteLevel(3, "");
    // One byte over the 16777216 limit. The file has to exist before it can be resized, hence the
    // WriteLevel call first.
    fs::resize_file(folder / "3.xml", (16u << 20) + 1);  // sparse: over the cap without writing it
    const std::pair<int, const char*> cases[] = {{1, "the file is not a regular file"},
                                                 {2, "the file is not a regular file"},
                                                 {3, "the file is larger than 16777216 bytes"},
                                                 {4, "the file is missing"}};
    for (const auto& [level, says] : cases) {
        Play(level);
        // The level number is part of the expected text, so a line logged in an earlier round
        // cannot satisfy a later one.
        EXPECT_TRUE(H().Logged("Levels/1/" + std::to_string(level) + " could not be loaded: " + says)) << level;
        EXPECT_NE(Find("LoadFailed"), nullptr) << level;
    }
}

// The counterpart to the refused levels: finding LoadFailed there means something only because the
// object is absent after a good load.
TEST_F(PlayBoard, AWellFormedLevelHidesNoMessage) {
    WriteLevel(1, LevelBuilder(2).Edge(0, 1, 1, 1).Xml());
    Play(1);
    EXPECT_EQ(Find("LoadFailed"), nullptr);
}

}  // namespace
}  // namespace ryn

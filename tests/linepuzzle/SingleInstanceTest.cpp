// The one-instance rules: ColorSet survives scene loads and a later one removes itself; a second
// MapData in a scene removes its own object.
#include <gtest/gtest.h>

#include "engine/HeadlessHarness.h"
#include "linepuzzle/ColorSet.h"
#include "linepuzzle/MapData.h"

namespace ryn {
namespace {

// Loads small registered scenes into a headless engine and asks the static instance pointers which
// component is left. Each test marks the first object with a value a later one would not have,
// runs frames after loading, and then looks for that mark and for leftover objects.
TEST(SingleInstance, ColorSetSurvivesSceneLoadsAndALaterOneGoes) {
    HeadlessHarness h;
    for (const char* scene : {"A", "B"}) {
        h.GetEngine().RegisterScene(scene, [](Engine& e) { e.CreateObject("Colors").AddComponent<ColorSet>(); });
    }
    ASSERT_TRUE(h.LoadScene("A"));
    ColorSet* first = ColorSet::instance;
    ASSERT_NE(first, nullptr);
    first->NodeColorList[0] = Colors::Black;
    ASSERT_TRUE(h.LoadScene("B"));
    h.RunFrames(2);
    EXPECT_EQ(ColorSet::instance, first);
    EXPECT_EQ(ColorSet::Node(NODE_TYPE::BLUE), Colors::Black);
    int alive = 0;
    // Adds one for every root that carries a ColorSet, so a second palette left behind in scene B
    // would make this 2.
    for (const GameObject* root : h.GetEngine().Roots()) alive += root->GetComponent<ColorSet>() != nullptr;
    EXPECT_EQ(alive, 1);
}

TEST(SingleInstance, SecondMapDataRemovesItsObjectAndAFreshSceneGetsAFreshOne) {
    HeadlessHarness h;
    h.GetEngine().RegisterScene("Play", [](Engine& e) {
        // The 4 tells this map from Map2's, and the 0 read after loading Other shows that no
        // MapData was carried over from Play.
        e.CreateObject("Map").AddComponent<MapData>().level.numNode = 4;
        e.CreateObject("Map2").AddComponent<MapData>();
    });
    h.GetEngine().RegisterScene("Other", [](Engine& e) { e.CreateObject("Map").AddComponent<MapData>(); });
    ASSERT_TRUE(h.LoadScene("Play"));
    h.RunFrames(2);
    ASSERT_NE(MapData::instance, nullptr);
    EXPECT_EQ(MapData::instance->level.numNode, 4);
    EXPECT_EQ(h.Find("Map2"), nullptr);
    ASSERT_TRUE(h.LoadScene("Other"));
    h.RunFrames(1);
    ASSERT_NE(MapData::instance, nullptr);
    EXPECT_EQ(MapData::instance->level.numNode, 0);
}

}  // namespace
}  // namespace ryn

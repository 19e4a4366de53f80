// Where a plain start of the program opens before the selection screens exist: the first level not
// yet cleared of the world last played.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "scenes/GameScenes.h"
#include "scenes/PlayScene.h"

namespace ryn {
namespace {

class PlainStartTest : public test::SceneFixture {};

TEST_F(PlainStartTest, OpensTheFirstUnclearedLevelOfTheWorldLastPlayed) {
    struct Case {
        const char* name;
        int currentWorld, progress1, progress2, world, level;
    };
    const Case cases[] = {
        {"first start", 1, 1, 1, 1, 1},
        {"part way through world 1", 1, 37, 1, 1, 37},
        {"world 1 done, world 2 begun", 2, 141, 12, 2, 12},
        {"world 2 all cleared stays on its last level", 2, 141, 121, 2, 120},
        {"a damaged current world falls back to world 1", 9, 5, 1, 1, 5},
    };
    RunStartupSteps();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SecurePlayerPrefs::SetInt(RynData::dataCurrentWorld, c.currentWorld);
        SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, c.progress1);
        SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld2, c.progress2);
        EXPECT_EQ(StartAtFirstUnclearedLevel(), PlayScene::kName);
        EXPECT_EQ(RynData::World, c.world);
        EXPECT_EQ(RynData::Level, c.level);
    }
}

}  // namespace
}  // namespace ryn

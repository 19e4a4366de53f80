// The block level list: locks, the "?" of the next level, the reward marks and the install effect
// for a progress of 1, 11 and 21.
#include <gtest/gtest.h>

#include "ZelFixture.h"
#include "blockpuzzle/Zel_SelectLevelController.h"
#include "engine/Animation.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "state/RynData.h"

namespace ryn::test {
namespace {

// Each case stores a progress number, loads the list and checks all twenty buttons against it. A
// button is open when its number is at most the stored one, so the stored number is itself the
// highest open level. The parameterised test walks the list for three progress values, and a plain
// test on the same fixture taps through to a level.
struct LockCase {
    int cleared;
    float reward10, reward20;
    bool install;
};
// GoogleTest finds this by argument lookup and names a failing case with it.
inline void PrintTo(const LockCase& c, std::ostream* os) { *os << "cleared " << c.cleared; }

class ZelSelectLocks : public ZelFixture, public testing::WithParamInterface<LockCase> {};

TEST_P(ZelSelectLocks, FollowTheStoredProgress) {
    const LockCase& c = GetParam();
    StartedBefore();
    // Stored before the load, so the scene starts with this progress.
    SecurePlayerPrefs::SetInt(RynData::Zel_ClearedLevel, c.cleared);
    ASSERT_TRUE(Load(SceneNames::Zel_Select));
    harness_.RunFrames(2);
    EXPECT_EQ(BackKeyObjects(), 1);
    for (int n = 1; n <= 20; ++n) {
        GameObject* button = harness_.Find(std::to_string(n));
        ASSERT_NE(button, nullptr) << n;
        const bool open = n <= c.cleared;
        EXPECT_EQ(button->GetComponent<Button>()->interactable, open) << n;
        const auto texts = button->GetComponentsInChildren<Text>();
        EXPECT_EQ(texts[0]->GetText(), std::to_string(n));
        // With 11 stored, button 11 is open and shows the mark, while 12 is locked and blank. With
        // 21 no button matches.
        EXPECT_EQ(texts[1]->GetText(), n == c.cleared ? "?" : "") << n;
        const auto images = button->GetComponentsInChildren<Image>();
        EXPECT_EQ(images[0]->color, Zel_SelectLevelController::FaceColor(n));
        EXPECT_EQ(images[1]->color == Zel_SelectLevelController::kLocked, !open) << n;
    }
    EXPECT_FLOAT_EQ(GroupAlpha("RewardLevel10"), c.reward10);
    EXPECT_FLOAT_EQ(GroupAlpha("RewardLevel20"), c.reward20);
    EXPECT_EQ(harness_.Find("GetFullVersion")->GetComponent<Animation>()->IsPlaying(), c.install);
}

INSTANTIATE_TEST_SUITE_P(Progress, ZelSelectLocks,
                         testing::Values(LockCase{1, 1, 1, false}, LockCase{11, 0, 1, false},
                                         LockCase{21, 0, 0, true}));

// Takes no parameter, so it must not call GetParam.
TEST_F(ZelSelectLocks, ALevelButtonOpensItsLevel) {
    StartedBefore();
    SecurePlayerPrefs::SetInt(RynData::Zel_ClearedLevel, 5);
    ASSERT_TRUE(Load(SceneNames::Zel_Select));
    harness_.RunFrames(2);
    ASSERT_TRUE(harness_.Tap("4"));
    harness_.Advance(0.5);
    EXPECT_EQ(harness_.GetEngine().ActiveSceneName(), SceneNames::Zel_Play);
    EXPECT_EQ(ZelData::CurrentLevel, 4);
    EXPECT_FALSE(harness_.Tap("9")) << "gone with the list";
}

}  // namespace
}  // namespace ryn::test

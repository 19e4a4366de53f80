// The instruction texts on their levels: the first level's guide (lower on tall screens with a
// banner), the text each scheduled level shows, and the repeats for players who skipped ahead.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "flow/Instruction.h"

namespace ryn::test {
namespace {

// Writes one tiny level under whatever world and number a test needs, plays it briefly and reads
// from the colour and position of the interface objects what the player sees. The level, two blue
// nodes joined by one line, can be the same everywhere because the texts go by world, number and
// stored progress. Progress, screen size and advertising are set before the level starts. Stored
// progress is one more than the number of levels cleared.
constexpr const char* kTinyLevel =
    "<level><solution>0 1 </solution><graph>2 1 BLUE 300 900 BLUE 780 900 0 1 1 0</graph></level>";

class InstructionTest : public PlayFixture {
protected:
    InstructionTest() {
        StartedBefore();
        SecurePlayerPrefs::SetInt(RynData::SelectTheme, 1);
    }
    // The file has to be there before the scene loads it. A tenth of a second is enough for the
    // texts to appear.
    void Start(int world, int level) {
        WriteLevel(world, level, kTinyLevel);
        Play(world, level, 0.1);
    }
    // The numbers of the instruction texts that show.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 1; i <= Instruction::kTexts; ++i) {
            const Text* text = harness_.Get<Text>("Instruction" + std::to_string(i));
            // All the texts exist on every level. One that is not wanted is transparent, so its
            // alpha tells whether it shows.
            if (text->color.a > 0) shown.push_back(i);
        }
        return shown;
    }
    // Graphic is the common base of texts and images, so this works for the guide's arrows and its
    // words alike.
    float Alpha(const char* name) const { return harness_.Find(name)->GetComponent<Graphic>()->color.a; }
    float Y(const char* name) const { return harness_.Find(name)->GetRectTransform()->anchoredPosition.y; }
};

TEST_F(InstructionTest, EachScheduledLevelShowsItsTextAndOthersNone) {
    struct Case {
        int world, level;
        std::vector<int> shown;
    };
    // Progress 141 and 121 mean 140 and 120 levels cleared. With so much done no mechanic counts
    // as skipped, and no repeated text mixes with the scheduled ones.
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, 141);
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld2, 121);
    for (const Case& c : {Case{1, 2, {}}, Case{1, 21, {2}}, Case{1, 41, {3}}, Case{1, 71, {4}}, Case{2, 1, {5}},
                          Case{2, 61, {6}}, Case{4, 1, {7}}, Case{5, 1, {8}}, Case{6, 1, {9}}, Case{6, 2, {}}}) {
        Start(c.world, c.level);
        EXPECT_EQ(Shown(), c.shown) << c.world << "-" << c.level;
        EXPECT_EQ(Alpha("GuideMenuArrow"), 0) << "the guide is the first level's";
    }
    Start(1, 1);
    EXPECT_EQ(Shown(), std::vector<int>{1});
    EXPECT_EQ(harness_.Get<Text>("Instruction9")->GetText(), "At the silver node, touch a blue node to make a warp.");
}

TEST_F(InstructionTest, APlayerWhoSkippedAMechanicMeetsItsTextInTheNextWorld) {
    // Text 4 belongs to level 71 of world 1. Progress 72 means that level is cleared, so nothing
    // is repeated. Progress 60 means it was never reached, and the text comes in world 2.
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, 72);
    Start(2, 4);
    EXPECT_TRUE(Shown().empty()) << "level 71 of world 1 cleared";
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, 60);
    Start(2, 4);
    EXPECT_EQ(Shown(), std::vector<int>{4});
    // The same limit for text 6, which belongs to level 61 of world 2: progress 61 leaves that
    // level uncleared and repeats the text, 62 does not.
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld2, 61);
    Start(3, 1);
    EXPECT_EQ(Shown(), std::vector<int>{6});
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld2, 62);
    Start(3, 1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(InstructionTest, TheFirstLevelsGuideMovesLowerOnTallScreensWithABanner) {
    struct Case {
        int width, height, ads;
        bool lower;
    };
    // The guide moves only when both hold, a tall screen (2160 to 1080 against 960 to 540) and
    // advertising switched on. The third row is tall without advertising and stays in place.
    for (const Case& c : {Case{540, 960, 1, false}, Case{1080, 2160, 1, true}, Case{1080, 2160, 0, false}}) {
        harness_.GetEngine().SetScreenSize(c.width, c.height);
        SecurePlayerPrefs::SetInt(RynData::dataAds, c.ads);
        Start(1, 1);
        EXPECT_GT(Alpha("GuideMenuArrow"), 0);
        EXPECT_GT(Alpha("GuideSolution"), 0);
        // Comparing the equality with the flag tests both directions: the position must match when
        // lowered and must not when it is not.
        EXPECT_EQ(Y("GuideMenuArrow") == Instruction::kTallArrowY, c.lower)
            << c.width << "x" << c.height << " ads " << c.ads;
        EXPECT_EQ(Y("GuideCoins") == Instruction::kTallMenuY, c.lower);
        EXPECT_NE(Y("GuideHintArrow"), Instruction::kTallArrowY) << "only the first two move";
    }
}

}  // namespace
}  // namespace ryn::test

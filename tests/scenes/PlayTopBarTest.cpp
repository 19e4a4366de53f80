// The top bar: its texts and their theme colours, its pieces clear of the board, and the places of
// the pause button and star-coin display when advertising is off.
#include "PlayFixture.h"
#include "engine/RectTransform.h"
#include "scenes/PlayLayout.h"

namespace ryn::test {
namespace {

class PlayTopBarTest : public PlayFixture {
protected:
    void SetUp() override {
        CopyLevel(1, 1);
        BindStore();
    }
    Vec2 Anchored(const char* name) const { return harness_.Find(name)->GetRectTransform()->anchoredPosition; }
};

TEST_F(PlayTopBarTest, TextsShowLevelAndBalanceInTheThemeColour) {
    struct Case {
        int theme;
        Color text;
    };
    for (const Case c : {Case{1, Color::FromBytes(50, 50, 50)}, Case{2, Colors::White}}) {
        SecurePlayerPrefs::SetInt("data41", c.theme);
        SecurePlayerPrefs::SetInt("data3", 42);
        RynData::Theme = c.theme == 1 ? THEME::WHITE : THEME::BLACK;
        Play(1, 1);
        EXPECT_EQ(TextOf("Level"), "1-1");
        EXPECT_EQ(TextOf("NumStarCoin"), "42");
        EXPECT_EQ(harness_.Get<Text>("Level")->color, c.text) << "theme " << c.theme;
        EXPECT_EQ(harness_.Get<Text>("NumStarCoin")->color, c.text) << "theme " << c.theme;
    }
}

// Levels put nodes as high as y 1500 of the 1920 reference height; a taller box would hide behind them.
TEST_F(PlayTopBarTest, PiecesStayAboveTheHighestNodes) {
    Play(1, 1);
    constexpr float kBoardTop = 1500 + PlayLayout::kNodeSize / 2;
    for (const char* name : {"Level", "PauseButton", "StarCoinMenu"}) {
        const RectTransform* rect = harness_.Find(name)->GetRectTransform();
        EXPECT_GE(1920 + rect->anchoredPosition.y - rect->sizeDelta.y / 2, kBoardTop) << name;
    }
}

TEST_F(PlayTopBarTest, WithoutAdvertisingThePauseButtonAndCoinsMoveUp) {
    struct Case {
        int width, height, ads;
        bool moved;
    };
    const Case cases[] = {
        {1080, 1920, 1, false}, {1080, 1920, 0, true}, {1080, 1920, 2, false},
        {1080, 2160, 1, false}, {1080, 2160, 2, true}, {1080, 2160, 0, true},
    };
    for (const Case& c : cases) {
        SecurePlayerPrefs::SetInt("data9", c.ads);
        harness_.GetEngine().SetScreenSize(c.width, c.height);
        Play(1, 1);
        const bool moved = Anchored("PauseButton") == Vec2{-460, -150};
        EXPECT_EQ(moved, c.moved) << c.width << "x" << c.height << " ads " << c.ads;
        EXPECT_EQ(moved, Anchored("StarCoinMenu") == (Vec2{380, -150}));
    }
}

}  // namespace
}  // namespace ryn::test

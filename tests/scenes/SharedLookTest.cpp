// One look across both modes: the block scenes' back button and coin are the line mode's and, as the
// line mode's, keep to the layout on a wide window; every caption of the main menu's round buttons
// keeps the common size in both languages.
#include <gtest/gtest.h>

#include "ZelFixture.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextRasterizer.h"

namespace ryn::test {
namespace {

// Checks that two modes share one look by reading controls out of the built scenes instead of
// comparing builder code. LookOf boils a named control down to a plain value, so a look taken in
// one scene can be held against a control of a scene loaded later. The other tests compare
// positions between window sizes and measure captions with the real fonts. Screen size and
// language are set before each load, so the scene is built under them.
class SharedLookTest : public ZelFixture {
protected:
    struct Look {
        ShapeKind shape;
        Vec2 size;
        Color color;
        std::string label;
    };
    // A control's face and its one text child.
    Look LookOf(const char* name) {
        // A missing control is recorded with EXPECT and an empty Look, since gtest's ASSERT macros
        // cannot be used in a function that returns a value.
        GameObject* object = harness_.Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (object == nullptr) return {};
        const Image* face = object->GetComponent<Image>();
        const auto texts = object->GetComponentsInChildren<Text>(true);
        return {face->shape, object->GetRectTransform()->Size(), face->color,
                texts.empty() ? "" : texts.front()->GetText()};
    }
    static void ExpectSame(const Look& a, const Look& b, const char* what) {
        EXPECT_EQ(a.shape, b.shape) << what;
        EXPECT_EQ(a.size, b.size) << what;
        EXPECT_EQ(a.color, b.color) << what;
        EXPECT_EQ(a.label, b.label) << what;
    }
};

TEST_F(SharedLookTest, TheBlockScenesBackButtonAndCoinAreTheLineModes) {
    ASSERT_TRUE(Load(SceneNames::SelectWorld));
    harness_.RunFrames(2);
    // Taken before the next load replaces the scene; the Look owns its label, so nothing in it
    // points back to the old button.
    const Look back = LookOf("BackButton");
    ASSERT_TRUE(Load(SceneNames::Play));
    harness_.RunFrames(2);
    const Look coin = LookOf("StarCoinIcon");
    EXPECT_EQ(coin.label, "\u2605");

    ASSERT_TRUE(Load(SceneNames::Zel_Select));
    harness_.RunFrames(2);
    ExpectSame(LookOf("Back"), back, "the block list's back button");
    Play(1);
    ExpectSame(LookOf("Back"), back, "the block level's back button");
    ExpectSame(LookOf("CoinIcon"), coin, "the block level's coin");
}

TEST_F(SharedLookTest, OnAWideWindowTheBlockScenesTopBarKeepsToTheLayoutAsTheLineModesDoes) {
    // Builds the scene afresh at the given size and returns the positions in the order of the
    // names: one for the list, three for the level.
    const auto placesAt = [this](int width, int height, bool play) {
        harness_.GetEngine().SetScreenSize(width, height);
        std::vector<Vec3> places;
        if (play) {
            Play(1);
        } else {
            EXPECT_TRUE(Load(SceneNames::Zel_Select));
            harness_.RunFrames(2);
        }
        for (const char* name : play ? std::vector{"Back", "CoinIcon", "NumHint"} : std::vector{"Back"}) {
            const GameObject* object = harness_.Find(name);
            EXPECT_NE(object, nullptr) << name;
            // A missing object still adds an entry, so index i means the same control in the
            // portrait and the wide list.
            places.push_back(object ? object->GetTransform().Position() : Vec3{});
        }
        return places;
    };
    for (const bool play : {false, true}) {
        const std::vector<Vec3> portrait = placesAt(1080, 1920, play);
        const std::vector<Vec3> wide = placesAt(1600, 1000, play);
        // Only x and y are compared, within a thousandth of a unit, which leaves room for float
        // rounding in the layout.
        for (std::size_t i = 0; i < portrait.size(); ++i) {
            EXPECT_NEAR(wide[i].x, portrait[i].x, 1e-3f) << (play ? "level, " : "list, ") << i;
            EXPECT_NEAR(wide[i].y, portrait[i].y, 1e-3f) << (play ? "level, " : "list, ") << i;
        }
    }
}

TEST_F(SharedLookTest, EveryMenuCaptionFitsAtTheCommonSizeInBothLanguages) {
    FontLibrary fonts{log_, assets_};
    TextRasterizer rasterizer{fonts};
    for (const char* language : {"en", "ko"}) {
        ASSERT_TRUE(harness_.GetEngine().GetLocalization().SetLanguage(language));
        ASSERT_TRUE(Load(SceneNames::Main));
        harness_.RunFrames(2);
        for (const char* button :
             {"Ranking", "Achievement", "Sync", "SyncUI", "Rate", "Capture", "Facebook", "SettingsButton"}) {
            const GameObject* caption = harness_.Find(std::string(button) + "Caption");
            ASSERT_NE(caption, nullptr) << button;
            const Text& text = *caption->GetComponent<Text>();
            // Measures the caption at its own font size, with any fraction cut off by the cast,
            // and in its own weight.
            const TextExtent extent = rasterizer.Measure(
                {.text = text.GetText(), .pixelSize = static_cast<int>(text.fontSize), .bold = text.bold});
            // Both checks are needed: a caption broken over two lines could still be narrow enough
            // for its rectangle.
            EXPECT_EQ(extent.lines, 1) << language << " " << button;
            EXPECT_LE(extent.width, caption->GetRectTransform()->Size().x) << language << " " << button;
        }
    }
}

}  // namespace
}  // namespace ryn::test

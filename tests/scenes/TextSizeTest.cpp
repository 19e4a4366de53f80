// No text of the game is drawn too small to read: built through the real builders in each language,
// every text of every scene, shown or not yet shown (the instructions of every mechanic, the pop-ups),
// and every text of the house ads over them, is drawn at 14 px or more on a 540 x 960 screen once
// fitted to its box; the instructions, which teach each mechanic, keep their full size in every
// language; the labels of one row share one size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "SceneFixture.h"
#include "engine/Localization.h"
#include "engine/Text.h"
#include "flow/Instruction.h"
#include "platform/HouseAdOverlay.h"
#include "state/SceneNames.h"

namespace ryn::test {
namespace {

constexpr int kSmallestPixels = 14;

struct SceneInLanguage {
    const char* scene;
    const char* language;
};
void PrintTo(const SceneInLanguage& c, std::ostream* out) { *out << c.scene << " in " << c.language; }

class TextSizeFixture : public SceneFixture {
protected:
    void LoadIn(const char* scene, const char* language) {
        harness_.Device().language = language;
        ASSERT_TRUE(harness_.GetEngine().GetLocalization().SetLanguage(language));
        SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, 4);  // the theme pop-up is due on "Play"
        StartedBefore();
        ASSERT_TRUE(Load(scene));
        harness_.Advance(1.5);  // past the timed starts that fill texts in
        frame_ = {};
        harness_.GetEngine().BuildDrawList(frame_);
    }

    // The text as it would be drawn when shown: a hidden one is made opaque for the measure.
    int DrawnPixels(Text& text) {
        const Color color = text.color;
        text.color.a = 1;
        DrawList one;
        text.Draw(one, 1);
        text.color = color;
        return one.items.empty() ? 0 : renderer_.DrawnPixelSize(frame_, one.items.front().text);
    }
    // Scaled to nothing until shown (a panel that grows in): measured at the scale it is shown at.
    int DrawnPixelsShown(Text& text) {
        std::vector<std::pair<Transform*, Vec3>> grown;
        for (GameObject* o = &text.GetGameObject(); o != nullptr; o = o->Parent()) {
            Transform& t = o->GetTransform();
            if (t.LocalScale().x != 0) continue;
            grown.emplace_back(&t, t.LocalScale());
            t.SetLocalScale({1, 1, 1});
        }
        const int pixels = DrawnPixels(text);
        for (const auto& [t, scale] : grown) t->SetLocalScale(scale);
        return pixels;
    }

    DrawList frame_;
};

class TextSize : public TextSizeFixture, public ::testing::WithParamInterface<SceneInLanguage> {};

TEST_P(TextSize, EveryTextOfTheSceneIsDrawnLargeEnoughToRead) {
    const auto [scene, language] = GetParam();
    LoadIn(scene, language);
    int measured = 0;
    for (GameObject* root : harness_.GetEngine().Roots()) {
        if (root->IsDestroyed()) continue;
        for (Text* text : root->GetComponentsInChildren<Text>(true)) {
            if (text->GetText().empty()) continue;
            ++measured;
            EXPECT_GE(DrawnPixelsShown(*text), kSmallestPixels)
                << scene << ": \"" << text->GetGameObject().Name() << "\" shows \"" << text->GetText() << "\"";
        }
    }
    EXPECT_GT(measured, 0);
}

TEST_F(TextSizeFixture, EveryInstructionIsDrawnAtItsFullSizeInBothLanguages) {
    for (const char* language : {"en", "ko"}) {
        LoadIn(SceneNames::Play, language);
        for (int i = 1; i <= Instruction::kTexts; ++i) {
            const std::string name = "Instruction" + std::to_string(i);
            Text* text = harness_.Get<Text>(name.c_str());
            ASSERT_NE(text, nullptr) << name;
            const int asked = static_cast<int>(std::lround(text->fontSize * 960 / 1920));
            EXPECT_EQ(DrawnPixels(*text), asked) << name << " in " << language << ": \"" << text->GetText() << "\"";
        }
    }
}

TEST_F(TextSizeFixture, EveryTextOfTheHouseAdsIsDrawnLargeEnoughToRead) {
    for (const char* language : {"en", "ko"}) {
        LoadIn(SceneNames::Play, language);
        HouseAdOverlay ads(harness_.GetEngine());
        ads.ShowBanner(1, AdSize::Banner, AdPosition::Top);
        ads.ShowBanner(2, AdSize::MediumRectangle, AdPosition::Center);
        ads.ShowInterstitial([] {});
        ads.ShowRewardedVideo(5, [] {});
        harness_.RunFrames(1);
        frame_ = {};
        harness_.GetEngine().BuildDrawList(frame_);
        const GameObject* root = harness_.Find("HouseAds");
        ASSERT_NE(root, nullptr);
        for (Text* text : root->GetComponentsInChildren<Text>()) {
            EXPECT_GE(DrawnPixels(*text), kSmallestPixels)
                << language << ": \"" << text->GetGameObject().Name() << "\" shows \"" << text->GetText() << "\"";
        }
    }
}

// A row of like labels reads as one: a longer text that shrank to its box beside one that did not
// looks out of place.
TEST_F(TextSizeFixture, LabelsOfOneRowAreDrawnAtOneSizeInBothLanguages) {
    const std::vector<std::vector<const char*>> rows = {
        {"GuideMenu", "GuideCoins"},
        {"GuideHint", "GuideSolution"},
        {"HintButtonCaption", "SolutionButtonCaption", "ResetButtonCaption", "UndoButtonCaption"},
    };
    for (const char* language : {"en", "ko"}) {
        LoadIn(SceneNames::Play, language);
        for (const auto& row : rows) {
            Text* first = harness_.Get<Text>(row.front());
            ASSERT_NE(first, nullptr) << row.front();
            for (const char* name : row) {
                Text* text = harness_.Get<Text>(name);
                ASSERT_NE(text, nullptr) << name;
                EXPECT_EQ(DrawnPixels(*text), DrawnPixels(*first))
                    << language << ": \"" << text->GetText() << "\" beside \"" << first->GetText() << "\"";
            }
        }
    }
}

std::vector<SceneInLanguage> EverySceneInBothLanguages() {
    std::vector<SceneInLanguage> cases;
    for (const char* scene : SceneNames::All) {
        for (const char* language : {"en", "ko"}) cases.push_back({scene, language});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, TextSize, ::testing::ValuesIn(EverySceneInBothLanguages()),
                         [](const auto& info) { return std::string(info.param.scene) + "_" + info.param.language; });

}  // namespace
}  // namespace ryn::test

// Every text of every scene the game has follows the language: built through the real builders with
// Korean chosen (and a Korean device, for the texts that follow the system language), no text of any
// scene — shown, parked off screen or hidden — is left in English. A text added without a string-table
// key fails here with its object's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/Localization.h"
#include "engine/Text.h"
#include "state/SceneNames.h"

namespace ryn::test {
namespace {

// Texts that are the same in every language: the game's name, a node's start mark, and the
// languages' own names on the language panel.
bool SameInEveryLanguage(const std::string& text, Localization& strings) {
    static const std::set<std::string> kNames = {"Ryn", "S"};
    if (kNames.contains(text)) return true;
    const auto languages = strings.Languages();
    return std::any_of(languages.begin(), languages.end(),
                       [&](const LanguageInfo& l) { return l.displayName == text; });
}

bool HasLatinLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

class TranslatedTexts : public SceneFixture, public ::testing::WithParamInterface<const char*> {};

// The scenes checked below are the list of scene names; that list must be every scene the game
// registers, so a new scene cannot slip past the check.
class SceneList : public SceneFixture {};

TEST_F(SceneList, IsEverySceneTheGameRegisters) {
    const std::vector<std::string> registered = harness_.GetEngine().RegisteredScenes();
    EXPECT_EQ(std::set<std::string>(registered.begin(), registered.end()),
              std::set<std::string>(SceneNames::All.begin(), SceneNames::All.end()));
}

TEST_P(TranslatedTexts, NoTextOfTheSceneStaysInEnglish) {
    const std::string scene = GetParam();
    harness_.Device().language = "ko";
    Localization& strings = harness_.GetEngine().GetLocalization();
    ASSERT_TRUE(strings.SetLanguage("ko"));
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, 4);  // the theme pop-up is due on "Play"
    StartedBefore();
    ASSERT_TRUE(Load(scene));
    harness_.Advance(1.5);  // past the timed starts that fill texts in

    int checked = 0;
    for (const GameObject* root : harness_.GetEngine().Roots()) {
        if (root->IsDestroyed()) continue;
        for (const Text* text : root->GetComponentsInChildren<Text>(true)) {
            const std::string shown = text->GetText();
            if (shown.empty()) continue;
            ++checked;
            if (!HasLatinLetters(shown) || SameInEveryLanguage(shown, strings)) continue;
            ADD_FAILURE() << scene << ": \"" << text->GetGameObject().Name() << "\" still reads \"" << shown
                          << "\" (key \"" << text->LocalizationKey() << "\")";
        }
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, TranslatedTexts, ::testing::ValuesIn(SceneNames::All),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace ryn::test

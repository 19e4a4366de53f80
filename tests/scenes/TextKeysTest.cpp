// Every text comes from the string tables. Built through the real builders in each language, every
// text of every scene names a key that every table holds, with as many arguments as its text has
// placeholders, and a text without a key has no word in it. The sources agree: every key they write
// out is in every table, and no sign they give a builder is English.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SceneFixture.h"
#include "engine/Localization.h"
#include "engine/Text.h"
#include "settings/AgreeTermsPrivacy.h"
#include "state/SceneNames.h"

namespace ryn::test {
namespace {

namespace fs = std::filesystem;

// Texts that are names, the same in every language: the game's, a node's start mark.
const std::set<std::string> kNames = {"Ryn", "RYN", "S"};

bool HasLatinLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

nlohmann::json Table(const std::string& code) {
    std::ifstream in(fs::path(RYN_ASSET_DIR) / "i18n" / (code + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
}

std::vector<std::string> Codes() {
    std::ifstream in(fs::path(RYN_ASSET_DIR) / "i18n" / "languages.json");
    const nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> codes;
    for (const auto& language : index["languages"]) codes.push_back(language["code"]);
    return codes;
}

// How many arguments a text takes: its highest "{n}" plus one.
std::size_t Arguments(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        const std::string digits = close == std::string::npos ? "" : text.substr(open + 1, close - open - 1);
        if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos) {
            count = std::max<std::size_t>(count, std::stoul(digits) + 1);
        }
    }
    return count;
}

// The consent texts follow the device's language by the game's rule, so they are written in code.
bool ConsentText(const std::string& text) {
    for (const char* consent : {AgreeTermsPrivacy::TitleTextEn, AgreeTermsPrivacy::AgreeTermsTextEn,
                                AgreeTermsPrivacy::AgreePrivacyPolicyTextEn, AgreeTermsPrivacy::ShowTextEn,
                                AgreeTermsPrivacy::AgreeAllTextEn}) {
        if (text == consent) return true;
    }
    return false;
}

struct SceneInLanguage {
    const char* scene;
    const char* language;
};
void PrintTo(const SceneInLanguage& c, std::ostream* out) { *out << c.scene << " in " << c.language; }

class TextKeys : public SceneFixture, public ::testing::WithParamInterface<SceneInLanguage> {};

TEST_P(TextKeys, EveryTextOfTheSceneIsAKeyOfEveryTable) {
    const auto [scene, language] = GetParam();
    harness_.Device().language = language;
    Localization& strings = harness_.GetEngine().GetLocalization();
    ASSERT_TRUE(strings.SetLanguage(language));
    SecurePlayerPrefs::SetInt(RynData::dataClearedLevelWorld1, 4);  // the theme pop-up is due on "Play"
    StartedBefore();
    ASSERT_TRUE(Load(scene));
    harness_.Advance(1.5);  // past the timed starts that fill texts in

    const nlohmann::json english = Table(Localization::kFallback);
    const std::vector<std::string> codes = Codes();
    ASSERT_GE(codes.size(), 2u);
    std::vector<std::set<std::string>> keys;
    for (const std::string& code : codes) {
        const std::vector<std::string> all = strings.Keys(code);
        keys.emplace_back(all.begin(), all.end());
    }
    int keyed = 0;
    for (const GameObject* root : harness_.GetEngine().Roots()) {
        if (root->IsDestroyed()) continue;
        for (const Text* text : root->GetComponentsInChildren<Text>(true)) {
            const std::string& name = text->GetGameObject().Name();
            const std::string& key = text->LocalizationKey();
            if (key.empty()) {
                const std::string shown = text->GetText();
                const auto languages = strings.Languages();
                const bool languageName = std::any_of(languages.begin(), languages.end(),
                                                      [&](const LanguageInfo& l) { return l.displayName == shown; });
                EXPECT_TRUE(!HasLatinLetters(shown) || kNames.contains(shown) || languageName || ConsentText(shown))
                    << scene << ": \"" << name << "\" shows \"" << shown << "\" without a key";
                continue;
            }
            ++keyed;
            for (std::size_t i = 0; i < codes.size(); ++i) {
                EXPECT_TRUE(keys[i].contains(key))
                    << scene << ": \"" << name << "\" names \"" << key << "\", not in " << codes[i];
            }
            if (english.contains(key)) {
                EXPECT_EQ(text->LocalizationArgs().size(), Arguments(english[key]))
                    << scene << ": \"" << name << "\" gives \"" << key << "\" the wrong number of arguments";
            }
        }
    }
    EXPECT_GT(keyed, 0);
}

std::vector<SceneInLanguage> EverySceneInBothLanguages() {
    std::vector<SceneInLanguage> cases;
    for (const char* scene : SceneNames::All) {
        for (const char* language : {"en", "ko"}) cases.push_back({scene, language});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, TextKeys, ::testing::ValuesIn(EverySceneInBothLanguages()),
                         [](const auto& info) { return std::string(info.param.scene) + "_" + info.param.language; });

// What follows `opening` up to the next quote, for every place `opening` stands in the sources.
std::vector<std::pair<std::string, std::string>> Literals(const std::string& opening) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(RYN_SOURCE_DIR)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        const std::string source{std::istreambuf_iterator<char>(in), {}};
        for (std::size_t at = source.find(opening); at != std::string::npos; at = source.find(opening, at + 1)) {
            const std::size_t start = at + opening.size();
            const std::size_t end = source.find('"', start);
            if (end == std::string::npos) break;
            found.emplace_back(entry.path().filename().string(), source.substr(start, end - start));
        }
    }
    return found;
}

TEST(TextKeysInTheSources, EveryKeyWrittenOutIsInEveryTable) {
    const std::vector<std::string> codes = Codes();
    std::vector<nlohmann::json> tables;
    for (const std::string& code : codes) tables.push_back(Table(code));
    int checked = 0;
    for (const char* opening :
         {"Words{\"", "SetLocalizationKey(\"", ".labelKey = \"", ".titleKey = \"", "kNoteKey = \"", "kKey = \""}) {
        for (const auto& [file, key] : Literals(opening)) {
            ++checked;
            for (std::size_t i = 0; i < codes.size(); ++i) {
                EXPECT_TRUE(tables[i].contains(key)) << file << " names \"" << key << "\", not in " << codes[i];
            }
        }
    }
    EXPECT_GT(checked, 50);
}

// The sign as written in the source, its "\u2605" escapes left out.
std::string WithoutEscapes(std::string sign) {
    for (std::size_t at = sign.find("\\u"); at != std::string::npos; at = sign.find("\\u")) sign.erase(at, 6);
    return sign;
}

TEST(TextKeysInTheSources, NoSignGivenToABuilderIsEnglish) {
    int checked = 0;
    for (const auto& [file, written] : Literals("Sign{\"")) {
        ++checked;
        const std::string sign = WithoutEscapes(written);
        EXPECT_TRUE(!HasLatinLetters(sign) || kNames.contains(sign))
            << file << " shows \"" << written << "\" without a key";
    }
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace ryn::test

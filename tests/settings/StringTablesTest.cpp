// The shipped string tables: every language of the index has a readable table with exactly the keys
// of every other, each text non-empty and with the same placeholders as its English text.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/FileAssetSource.h"
#include "engine/Localization.h"

namespace ryn {
namespace {

nlohmann::json ReadAsset(const Assets& assets, const std::string& path) {
    const std::optional<std::string> text = assets.LoadText(path);
    if (!text) return nlohmann::json();
    return nlohmann::json::parse(*text, nullptr, false);
}

// Every "{n}" of the text; a plain scan, since std::regex draws GCC warnings from its own headers.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find_first_not_of("0123456789", open + 1);
        if (close != std::string::npos && close > open + 1 && text[close] == '}') {
            found.insert(text.substr(open, close - open + 1));
        }
    }
    return found;
}

TEST(StringTables, EveryLanguageHasEveryKeyWithItsPlaceholders) {
    const Assets assets(std::make_shared<FileAssetSource>(RYN_ASSET_DIR));
    const nlohmann::json index = ReadAsset(assets, Localization::kIndexPath);
    ASSERT_TRUE(index.is_object() && index["languages"].is_array()) << "i18n/languages.json";

    const nlohmann::json english = ReadAsset(assets, std::string(Localization::kTableFolder) + Localization::kFallback);
    ASSERT_TRUE(english.is_object()) << "i18n/en.json";
    std::set<std::string> codes;
    for (const auto& language : index["languages"]) {
        const std::string code = language.value("code", "");
        codes.insert(code);
        const nlohmann::json table = ReadAsset(assets, std::string(Localization::kTableFolder) + code);
        ASSERT_TRUE(table.is_object()) << "i18n/" << code << ".json is missing or not a JSON object";
        for (const auto& [key, text] : english.items()) {
            ASSERT_TRUE(table.contains(key)) << code << " lacks \"" << key << "\"";
            ASSERT_TRUE(table[key].is_string() && !table[key].get<std::string>().empty()) << code << ": " << key;
            EXPECT_EQ(Placeholders(table[key]), Placeholders(text)) << code << ": " << key;
        }
        for (const auto& [key, text] : table.items())
            EXPECT_TRUE(english.contains(key)) << "en lacks \"" << key << "\"";
    }
    EXPECT_TRUE(codes.contains("en") && codes.contains("ko"));
}

}  // namespace
}  // namespace ryn

// The string tables as the game reads them at start: the input is, cut at NUL bytes, the language
// index i18n/languages.json and the tables en.json and ko.json. Every language offered can be chosen,
// and no text read is longer than the bound.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "FuzzInput.h"
#include "engine/Assets.h"
#include "engine/FileAssetSource.h"
#include "engine/Localization.h"
#include "engine/Log.h"

namespace {

void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ReadEveryText(ryn::Localization& tables) {
    for (const ryn::LanguageInfo& language : tables.Languages()) {
        if (!tables.SetLanguage(language.code)) __builtin_trap();
        // Codes that differ only in case or region answer as one language: read the one chosen.
        for (const std::string& key : tables.Keys(tables.Language())) {
            const auto text = tables.Get(key);
            if (!text || text->size() > ryn::Localization::kMaxTextBytes) __builtin_trap();
            ryn::Localization::Fill(*text, {"1", "2"});
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ryn::Log quiet([](ryn::LogLevel, std::string_view) {});
    static const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                              ("ryn-fuzz-tables-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "i18n");
    const auto parts = ryn::fuzz::SplitAtNul(ryn::fuzz::TextOf(data, size), 3);
    const char* files[] = {"languages.json", "en.json", "ko.json"};
    for (std::size_t i = 0; i < parts.size(); ++i) Write(root / "i18n" / files[i], parts[i]);

    const ryn::Assets assets(std::make_shared<ryn::FileAssetSource>(root), &quiet);
    ryn::Localization tables;
    tables.Bind({.assets = &assets, .systemLanguage = [] { return std::string("ko-KR"); }, .log = &quiet});
    ReadEveryText(tables);
    return 0;
}

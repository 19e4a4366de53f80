// Localization: loads the string tables and looks keys up in the current language, then the fallback one.
#include "engine/Localization.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace ryn {

bool Localization::LoadJson(const std::string& language, std::string_view json, const Log* log) {
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (log) log->Warning("string table for \"" + language + "\" is not a JSON object; not loaded");
        return false;
    }
    auto& table = tables_[language];
    int skipped = 0;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            table[key] = value.get<std::string>();
        } else {
            ++skipped;
        }
    }
    if (skipped > 0 && log) {
        log->Warning("string table for \"" + language + "\": " + std::to_string(skipped) + " entries are not text");
    }
    return true;
}

void Localization::Set(const std::string& language, const std::string& key, std::string text) {
    tables_[language][key] = std::move(text);
}

std::optional<std::string> Localization::Get(const std::string& key) const {
    for (const std::string* language : {&language_, &kFallback}) {
        const auto table = tables_.find(*language);
        if (table == tables_.end()) continue;
        const auto entry = table->second.find(key);
        if (entry != table->second.end()) return entry->second;
    }
    return std::nullopt;
}

}  // namespace ryn

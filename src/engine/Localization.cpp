// Localization: the shipped tables and index, the language choice, lookups and placeholders.
#include "engine/Localization.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace ryn {

namespace {

// Lower case with '_' read as '-', so "ko_KR" and "ko-kr" compare equal.
std::string Normalised(std::string_view name) {
    std::string out(name);
    // The cast is needed because std::tolower is undefined for negative values, which bytes of
    // non-ASCII text can be where char is signed.
    for (char& c : out) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// With no '-' in the name, find returns npos and substr keeps it whole, so "ko-kr" and "ko" both
// give "ko".
std::string WithoutRegion(const std::string& normalised) { return normalised.substr(0, normalised.find('-')); }

}  // namespace

void Localization::EnsureInitialised() {
    if (initialised_) return;
    // Set before loading, because LoadShippedTables calls LoadJson, which calls back into this
    // method; setting it afterwards would recurse without end.
    initialised_ = true;
    LoadShippedTables();
    // Must follow the loading: Find searches languages_, which is empty until the index has been
    // read.
    ChooseStartLanguage();
}

void Localization::LoadShippedTables() {
    if (!sources_.assets) return;
    const std::optional<std::string> index = sources_.assets->LoadText(kIndexPath);
    if (!index) {
        if (sources_.log) sources_.log->Warning("no language index at i18n/languages.json; texts show untranslated");
        return;
    }
    // The false argument makes a syntax error come back as a discarded value instead of an
    // exception.
    const nlohmann::json doc = nlohmann::json::parse(*index, nullptr, false);
    if (doc.is_discarded() || !doc.contains("languages") || !doc["languages"].is_array()) {
        if (sources_.log) {
            sources_.log->Warning("i18n/languages.json has no \"languages\" list; texts show untranslated");
        }
        return;
    }
    for (const auto& item : doc["languages"]) {
        if (!item.is_object() || !item.value("code", nlohmann::json()).is_string()) continue;
        const std::string code = item["code"].get<std::string>();
        // This reference stays valid through LoadJson below: its own Entry call finds the code
        // already listed, so the vector does not grow and move its elements.
        LanguageInfo& info = Entry(code);
        info.displayName = item.value("name", code);
        info.enabled = item.value("enabled", true);
        // The table is loaded even for a language the index disables, so SetEnabled can later turn
        // it on without reading anything.
        const std::optional<std::string> table = sources_.assets->LoadText(kTableFolder + code);
        if (!table || !LoadJson(code, *table, sources_.log)) {
            if (sources_.log) sources_.log->Warning("string table i18n/" + code + ".json is missing or unreadable");
            // The entry stays in the list, but Find and Languages skip it, so a player cannot pick
            // a language that has no texts.
            info.enabled = false;
        }
    }
}

// Tries the kept choice first, then the device's language. A kept language that is now disabled or
// gone falls through to the next candidate, and if none matches language_ keeps its initial "en".
// revision_ is not raised here.
void Localization::ChooseStartLanguage() {
    std::vector<std::string> candidates;
    if (sources_.store) {
        if (auto kept = sources_.store->Get(kChoiceKey)) candidates.push_back(*kept);
    }
    if (sources_.systemLanguage) candidates.push_back(sources_.systemLanguage());
    for (const std::string& name : candidates) {
        if (const LanguageInfo* info = Find(name)) {
            language_ = info->code;
            return;
        }
    }
}

// Finds the entry by exact code or appends an enabled one that shows its code as name. Appending
// can move the vector, so references to other entries must not be held across a call that adds
// one.
LanguageInfo& Localization::Entry(const std::string& code) {
    const auto it =
        std::find_if(languages_.begin(), languages_.end(), [&](const LanguageInfo& l) { return l.code == code; });
    if (it != languages_.end()) return *it;
    return languages_.emplace_back(LanguageInfo{code, code, true});
}

const LanguageInfo* Localization::Find(std::string_view name) const {
    const std::string wanted = Normalised(name);
    // An empty name, for instance from a device that reports no language, matches nothing.
    if (wanted.empty()) return nullptr;
    const auto match = [&](auto&& same) -> const LanguageInfo* {
        for (const LanguageInfo& info : languages_) {
            if (info.enabled && same(Normalised(info.code))) return &info;
        }
        return nullptr;
    };
    // The exact pass runs over the whole list before regions are dropped. With "pt-PT" listed
    // before "pt-BR", asking for "pt_BR" finds "pt-BR", while "pt-AO" gets "pt-PT", the first with
    // the same base.
    if (const LanguageInfo* exact = match([&](const std::string& code) { return code == wanted; })) return exact;
    return match([&](const std::string& code) { return WithoutRegion(code) == WithoutRegion(wanted); });
}

bool Localization::LoadJson(const std::string& language, std::string_view json, const Log* log) {
    EnsureInitialised();
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (log) log->Warning("string table for \"" + language + "\" is not a JSON object; not loaded");
        return false;
    }
    // Reached only once the text has parsed as an object, so bad input adds no language.
    Entry(language);
    auto& table = tables_[language];
    int skipped = 0;
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            // Merges into the existing table: a repeated key takes the new text and keys absent
            // from this JSON keep theirs. Values that are not text are counted and skipped without
            // failing the load.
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
    EnsureInitialised();
    Entry(language);
    tables_[language][key] = std::move(text);
}

void Localization::SetEnabled(std::string_view code, bool enabled) {
    EnsureInitialised();
    for (LanguageInfo& info : languages_) {
        // Compares the code exactly, case included, unlike Find. Disabling the current language
        // does not switch away from it.
        if (info.code == code) info.enabled = enabled;
    }
}

bool Localization::HasLanguage(std::string_view name) {
    EnsureInitialised();
    return Find(name) != nullptr;
}

bool Localization::SetLanguage(std::string_view name) {
    EnsureInitialised();
    const LanguageInfo* info = Find(name);
    if (!info) return false;
    if (info->code != language_) {
        language_ = info->code;
        // Raised only on a real switch, so choosing the current language again does not invalidate
        // what callers derived from its texts.
        ++revision_;
    }
    // Stored even when nothing switched, so a language that came from the device becomes the
    // player's own choice. The listed code is kept, not the spelling passed in.
    if (sources_.store) sources_.store->Set(kChoiceKey, language_);
    return true;
}

const std::string& Localization::Language() {
    EnsureInitialised();
    return language_;
}

std::vector<LanguageInfo> Localization::Languages() {
    EnsureInitialised();
    std::vector<LanguageInfo> enabled;
    std::copy_if(languages_.begin(), languages_.end(), std::back_inserter(enabled),
                 [](const LanguageInfo& l) { return l.enabled; });
    return enabled;
}

std::optional<std::string> Localization::Get(std::string_view key) {
    EnsureInitialised();
    // The fallback table is consulted even if "en" is disabled, as the enabled flag is not checked
    // here. An entry with empty text counts as found.
    for (const std::string_view language : {std::string_view(language_), std::string_view(kFallback)}) {
        const auto table = tables_.find(language);
        if (table == tables_.end()) continue;
        const auto entry = table->second.find(key);
        if (entry != table->second.end()) return entry->second;
    }
    // The insertion succeeds only the first time a key is missing, which keeps a text looked up at
    // every draw from flooding the log.
    if (sources_.log && reportedMissing_.emplace(key).second) {
        sources_.log->Warning("no text for key \"" + std::string(key) + "\" in any string table");
    }
    return std::nullopt;
}

std::vector<std::string> Localization::Keys(std::string_view code) {
    EnsureInitialised();
    std::vector<std::string> keys;
    if (const auto table = tables_.find(code); table != tables_.end()) {
        for (const auto& [key, text] : table->second) keys.push_back(key);
    }
    return keys;
}

std::string Localization::Fill(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        // Accepts one or two characters between the braces: "{12}" has a distance of 3 and passes,
        // "{123}" does not. Excluding "{}" matters because all_of is true for an empty range and
        // stoul would then throw.
        if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
            const std::string_view digits = pattern.substr(i + 1, close - i - 1);
            const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
            if (std::all_of(digits.begin(), digits.end(), isDigit)) {
                const std::size_t n = std::stoul(std::string(digits));
                if (n < args.size()) {
                    out += args[n];
                    // Moves to the closing brace and the loop steps past it. Inserted text is not
                    // scanned again, so an argument containing "{0}" appears as written.
                    i = close;
                    continue;
                }
            }
        }
        // Also reached for a placeholder without an argument: "{2}" with two arguments is copied
        // character by character.
        out += pattern[i];
    }
    return out;
}

}  // namespace ryn

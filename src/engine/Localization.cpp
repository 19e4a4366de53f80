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
    // Folds only for comparison; codes are stored and used as file names in their original
    // spelling. The cast matters because std::tolower is undefined for negative char values, which
    // UTF-8 bytes can be.
    std::string out(name);
    for (char& c : out) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Keeps what precedes the first '-': "zh-hant-tw" gives "zh". Without a '-', find returns npos and
// substr keeps the whole name. Expects a Normalised name, since '_' is not looked for.
std::string WithoutRegion(const std::string& normalised) { return normalised.substr(0, normalised.find('-')); }

constexpr const char* kIndexFile = "i18n/languages.json";
// The longest language tag in use is far shorter ("zh-Hant-TW"); a code also names its table's file.
constexpr std::size_t kMaxCodeBytes = 35;

// One entry of the index, or why it is left out: every field has its type, or the entry is refused.
std::optional<LanguageInfo> ReadIndexEntry(const nlohmann::json& item, std::string& problem) {
    if (!item.is_object()) {
        problem = "is not an object";
        return std::nullopt;
    }
    const auto code = item.find("code");
    // The order of the tests matters: get_ref throws on a value of another type, so is_string must
    // be checked first.
    if (code == item.end() || !code->is_string() || code->get_ref<const std::string&>().empty() ||
        code->get_ref<const std::string&>().size() > kMaxCodeBytes) {
        problem = "has no \"code\" text of 1 to " + std::to_string(kMaxCodeBytes) + " bytes";
        return std::nullopt;
    }
    // The code stands in as display name and the language counts as enabled until the optional
    // fields below say otherwise.
    LanguageInfo info{code->get<std::string>(), code->get<std::string>(), true};
    if (const auto name = item.find("name"); name != item.end()) {
        if (!name->is_string()) {
            problem = "(\"" + info.code + "\"): \"name\" is not text";
            return std::nullopt;
        }
        info.displayName = name->get<std::string>();
    }
    if (const auto enabled = item.find("enabled"); enabled != item.end()) {
        if (!enabled->is_boolean()) {
            problem = "(\"" + info.code + "\"): \"enabled\" is not true or false";
            return std::nullopt;
        }
        info.enabled = enabled->get<bool>();
    }
    return info;
}

// `keys` named in one log line, the first few by name.
std::string Named(const std::vector<std::string>& keys) {
    constexpr std::size_t kNamed = 5;
    std::string out;
    // Seven keys give the first five quoted, then " and 2 more".
    for (std::size_t i = 0; i < keys.size() && i < kNamed; ++i) out += (i ? ", \"" : "\"") + keys[i] + "\"";
    if (keys.size() > kNamed) out += " and " + std::to_string(keys.size() - kNamed) + " more";
    return out;
}

}  // namespace

void Localization::EnsureInitialised() {
    if (initialised_) return;
    // Set before the loading, so initialisation runs once even when the index turns out missing or
    // broken. Sources therefore have to be bound before the first call that gets here; nothing
    // reads the tables again later.
    initialised_ = true;
    LoadShippedTables();
    // Comes after the tables, because the choice can only fall on a language already listed and
    // enabled.
    ChooseStartLanguage();
}

void Localization::LoadShippedTables() {
    if (!sources_.assets) return;
    const std::optional<std::string> index = sources_.assets->LoadText(kIndexPath);
    if (!index) {
        Warn(std::string("no language index at ") + kIndexFile + "; texts show untranslated");
        return;
    }
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in the warning below.
    const nlohmann::json doc = nlohmann::json::parse(*index, nullptr, false);
    const auto list = doc.is_object() ? doc.find("languages") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        Warn(std::string(kIndexFile) + " has no \"languages\" list; texts show untranslated");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string problem;
        if (const std::optional<LanguageInfo> info = ReadIndexEntry((*list)[i], problem)) {
            LoadShippedTable(*info);
        } else {
            // Entries are counted from 1 in the message. A bad entry costs only itself; the rest
            // of the list still loads.
            Warn(std::string(kIndexFile) + ": entry " + std::to_string(i + 1) + " " + problem + "; left out");
        }
    }
}

void Localization::LoadShippedTable(const LanguageInfo& info) {
    // This reference into languages_ stays valid through LoadTable: its own Entry call finds the
    // same code and adds nothing that could move the vector.
    LanguageInfo& entry = Entry(info.code);
    entry.displayName = info.displayName;
    entry.enabled = info.enabled;
    const std::string file = std::string(kTableFolder) + info.code + ".json";
    const std::optional<std::string> table = sources_.assets->LoadText(kTableFolder + info.code);
    if (!table || !LoadTable(info.code, *table, file, sources_.log)) {
        Warn("string table " + file + " is missing or unreadable");
        // The language stays listed but disabled, so Find and Languages pass over it.
        entry.enabled = false;
    }
}

void Localization::Warn(const std::string& line) const {
    if (sources_.log) sources_.log->Warning(line);
}

void Localization::ChooseStartLanguage() {
    std::vector<std::string> candidates;
    if (sources_.store) {
        if (auto kept = sources_.store->Get(kChoiceKey)) candidates.push_back(*kept);
    }
    if (sources_.systemLanguage) candidates.push_back(sources_.systemLanguage());
    // The kept choice is tried before the device's language. A kept "fr" that is no longer enabled
    // falls through to the device's, and if neither matches, language_ keeps its initial
    // kFallback. Neither the revision nor the store is touched here.
    for (const std::string& name : candidates) {
        if (const LanguageInfo* info = Find(name)) {
            language_ = info->code;
            return;
        }
    }
}

// Finds or adds by exact code, with no case folding as in Find. An added entry may move the
// vector, which invalidates references taken earlier.
LanguageInfo& Localization::Entry(const std::string& code) {
    const auto it =
        std::find_if(languages_.begin(), languages_.end(), [&](const LanguageInfo& l) { return l.code == code; });
    if (it != languages_.end()) return *it;
    return languages_.emplace_back(LanguageInfo{code, code, true});
}

const LanguageInfo* Localization::Find(std::string_view name) const {
    const std::string wanted = Normalised(name);
    if (wanted.empty()) return nullptr;
    const auto match = [&](auto&& same) -> const LanguageInfo* {
        for (const LanguageInfo& info : languages_) {
            if (info.enabled && same(Normalised(info.code))) return &info;
        }
        return nullptr;
    };
    // The exact pass covers the whole list before regions are dropped, so "zh-TW" finds "zh-TW"
    // even when "zh-CN" is listed first. In the second pass both sides lose their region: "pt-BR"
    // can find "pt-PT", the first listed winning.
    if (const LanguageInfo* exact = match([&](const std::string& code) { return code == wanted; })) return exact;
    return match([&](const std::string& code) { return WithoutRegion(code) == WithoutRegion(wanted); });
}

bool Localization::LoadJson(const std::string& language, std::string_view json, const Log* log) {
    // Loads the shipped tables first, so the caller's texts land on top of them rather than being
    // overwritten later.
    EnsureInitialised();
    return LoadTable(language, json, "string table for \"" + language + "\"", log);
}

bool Localization::LoadTable(const std::string& language, std::string_view json, const std::string& origin,
                             const Log* log) {
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (log) log->Warning(origin + " is not a JSON object; not loaded");
        return false;
    }
    Entry(language);
    // New texts merge into the existing table: keys absent from this JSON keep their text, and so
    // does a key whose new value is refused.
    auto& table = tables_[language];
    std::vector<std::string> notText, tooLong;
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string()) {
            notText.push_back(key);
        } else if (value.get_ref<const std::string&>().size() > kMaxTextBytes) {
            tooLong.push_back(key);
        } else {
            table[key] = value.get<std::string>();
        }
    }
    if (log && !notText.empty()) log->Warning(origin + ": not text, left out: " + Named(notText));
    if (log && !tooLong.empty()) {
        log->Warning(origin + ": longer than " + std::to_string(kMaxTextBytes) + " bytes, left out: " + Named(tooLong));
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
        // Moves only on a real switch, so choosing the current language again does not make
        // derived texts be rebuilt.
        ++revision_;
    }
    // Stored even without a switch, so confirming the device's language makes it the kept choice.
    // The listed code is stored, not the spelling asked for: "ko_KR" may be kept as "ko".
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
    // A key missing from the current language's table, or a language with no table at all, moves
    // on to English. An empty text counts as found.
    for (const std::string_view language : {std::string_view(language_), std::string_view(kFallback)}) {
        const auto table = tables_.find(language);
        if (table == tables_.end()) continue;
        const auto entry = table->second.find(key);
        if (entry != table->second.end()) return entry->second;
    }
    // emplace reports true only for a key not seen before, which limits the warning to once per
    // key, whatever the language. Without a log nothing is recorded.
    if (sources_.log && reportedMissing_.emplace(key).second) {
        sources_.log->Warning("no text for key \"" + std::string(key) + "\" in any string table");
    }
    return std::nullopt;
}

std::vector<std::string> Localization::Keys(std::string_view code) {
    EnsureInitialised();
    std::vector<std::string> keys;
    // find rather than operator[], so asking for an unknown code does not create an empty table.
    if (const auto table = tables_.find(code); table != tables_.end()) {
        for (const auto& [key, text] : table->second) keys.push_back(key);
    }
    return keys;
}

std::string Localization::Fill(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        // Accepts one or two characters between the braces: "{0}" and "{12}" pass, "{}" and
        // "{123}" do not. The limit also keeps std::stoul within range.
        if (close != std::string_view::npos && close > i + 1 && close - i <= 3) {
            const std::string_view digits = pattern.substr(i + 1, close - i - 1);
            const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
            if (std::all_of(digits.begin(), digits.end(), isDigit)) {
                const std::size_t n = std::stoul(std::string(digits));
                // A number without an argument stays as written: "{0} of {2}" with the arguments
                // "3" and "7" gives "3 of {2}".
                if (n < args.size()) {
                    out += args[n];
                    // The loop's ++i then steps past the '}'. Inserted text is not scanned again,
                    // so braces inside an argument survive.
                    i = close;
                    continue;
                }
            }
        }
        // Only one character is copied, so scanning resumes right after a brace that opened no
        // placeholder: "{{0}}" with "a" gives "{a}".
        out += pattern[i];
    }
    return out;
}

}  // namespace ryn

// The string tables of the user interface: key to text per language, loaded from JSON objects
// ({"Instruction1": "...", ...}); lookups use the current language, then English.
//
// The shipped tables sit in the asset folder: i18n/languages.json lists the languages (code, name shown
// to the player, enabled flag) and i18n/<code>.json holds each table. They are read the first time the
// facility is asked anything, once the engine has bound its sources. The current language is the
// player's last choice (kept in the engine's store), else the device's language, else English.
// Texts read their key at every draw, so a switch shows on every text of the screen at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ryn {

class Assets;
class KeyValueStore;
class Log;

struct LanguageInfo {
    std::string code;         // "en", "ko": the table's file name
    std::string displayName;  // the language's own name for it: "English", "한국어"
    bool enabled = true;
};

class Localization final {
public:
    static constexpr const char* kFallback = "en";
    static constexpr const char* kIndexPath = "i18n/languages";
    static constexpr const char* kTableFolder = "i18n/";
    static constexpr const char* kChoiceKey = "Language";  // engine store entry of the player's choice

    struct Sources {
        const Assets* assets = nullptr;
        KeyValueStore* store = nullptr;
        std::function<std::string()> systemLanguage;
        const Log* log = nullptr;
    };
    // Where the tables, the kept choice and the device's language come from. Read lazily, so a device
    // set on the engine after this call is the one asked.
    void Bind(Sources sources) { sources_ = std::move(sources); }

    // A text longer than this is left out of its table (and logged), so its key reads as missing: far
    // above any real text, it keeps a broken table from costing memory at every draw.
    static constexpr std::size_t kMaxTextBytes = 2048;

    // Returns false (and logs) when the text is not a JSON object; the table stays as it was. Entries
    // that are not text, or longer than kMaxTextBytes, are left out (and logged).
    // A language not in the index joins it, enabled, under its code.
    bool LoadJson(const std::string& language, std::string_view json, const Log* log = nullptr);
    void Set(const std::string& language, const std::string& key, std::string text);
    void SetEnabled(std::string_view code, bool enabled);

    // Whether an enabled language answers to `name`: its code exactly, or the name without its region
    // part ("ko-KR", "ko_KR" find "ko"), ignoring case.
    bool HasLanguage(std::string_view name);
    // Makes that language current and keeps the choice for the next start; false, with nothing
    // changed, when HasLanguage(name) is false.
    bool SetLanguage(std::string_view name);
    const std::string& Language();
    // Enabled languages in the index's order, for a language panel.
    std::vector<LanguageInfo> Languages();
    // Counts language switches, for code that keeps something derived from the current texts.
    std::uint64_t Revision() const { return revision_; }

    // The text of `key` in the current language, else English; a key in no table logs once.
    std::optional<std::string> Get(std::string_view key);
    // Every key of one language's table, sorted; empty for an unknown code.
    std::vector<std::string> Keys(std::string_view code);

    // `pattern` with "{0}", "{1}"... replaced by the arguments; other braces stay as written.
    static std::string Fill(std::string_view pattern, const std::vector<std::string>& args);

private:
    void EnsureInitialised();
    void LoadShippedTables();
    void LoadShippedTable(const LanguageInfo& info);
    bool LoadTable(const std::string& language, std::string_view json, const std::string& origin, const Log* log);
    void Warn(const std::string& line) const;
    void ChooseStartLanguage();
    const LanguageInfo* Find(std::string_view name) const;
    LanguageInfo& Entry(const std::string& code);

    Sources sources_;
    bool initialised_ = false;
    std::string language_ = kFallback;
    std::uint64_t revision_ = 0;
    std::vector<LanguageInfo> languages_;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> tables_;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace ryn

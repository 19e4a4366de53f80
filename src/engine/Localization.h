// The string tables of the user interface: key to text per language, loaded from JSON objects
// ({"Instruction1": "...", ...}); lookups use the current language, then English.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ryn {

class Log;

class Localization final {
public:
    // Returns false (and logs) when the text is not a JSON object of strings; the table stays as it was.
    bool LoadJson(const std::string& language, std::string_view json, const Log* log = nullptr);
    void Set(const std::string& language, const std::string& key, std::string text);

    void SetLanguage(std::string language) { language_ = std::move(language); }
    const std::string& Language() const { return language_; }
    bool HasLanguage(const std::string& language) const { return tables_.contains(language); }

    std::optional<std::string> Get(const std::string& key) const;

private:
    inline static const std::string kFallback = "en";
    std::string language_ = kFallback;
    std::map<std::string, std::map<std::string, std::string, std::less<>>> tables_;
};

}  // namespace ryn

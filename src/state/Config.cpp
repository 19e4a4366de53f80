// Reading and checking the configuration file; error messages name fields, never values.
#include "state/Config.h"

#include <algorithm>
#include <cstdlib>

#include "engine/RegularFile.h"

namespace ryn {

namespace {

constexpr const char* kSecretsSection = "secureStore";
constexpr std::size_t kPassPhraseLength = 32;
// 1 MiB, the size limit handed to ReadRegularFile.
constexpr std::size_t kMaxConfigBytes = 1u << 20;

// Being noreturn lets callers use it as a final branch and carry on below as if the check had
// passed.
[[noreturn]] void Fail(const std::string& origin, const std::string& what) {
    throw ConfigError("configuration " + origin + ": " + what);
}

// The reference points into the parsed document, so callers must copy the text before Parse erases
// the section.
const std::string& RequireText(const nlohmann::json& section, const char* field, const std::string& origin) {
    const auto it = section.find(field);
    if (it == section.end() || !it->is_string()) {
        Fail(origin, std::string(kSecretsSection) + "." + field + " is missing or not text");
    }
    return it->get_ref<const std::string&>();
}

// Returns a copy, which outlives the section it was read from.
std::string PassPhrase(const nlohmann::json& section, const char* field, const std::string& origin) {
    const std::string& phrase = RequireText(section, field, origin);
    const bool ascii = std::all_of(phrase.begin(), phrase.end(), [](char c) {
        // Where char is signed, a byte such as 0xC3 is negative and would pass the comparison
        // without the cast.
        return static_cast<unsigned char>(c) < 0x80;
    });
    // size() counts bytes; together with the ASCII test, 32 bytes are also 32 characters.
    if (phrase.size() != kPassPhraseLength || !ascii) {
        Fail(origin, std::string(kSecretsSection) + "." + field + " must be exactly 32 ASCII characters");
    }
    return phrase;
}

// Gives 0 to 15, or -1 for any other character, which Salt tests for before combining two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::array<std::uint8_t, 8> Salt(const nlohmann::json& section, const std::string& origin) {
    const std::string& hex = RequireText(section, "salt", origin);
    std::array<std::uint8_t, 8> salt{};
    const auto malformed = [&] {
        Fail(origin, std::string(kSecretsSection) + ".salt must be 8 bytes written as 16 hexadecimal digits");
    };
    // This has to come before the loop: it keeps the highest index read, 2 * 7 + 1 = 15, inside
    // the text. malformed() throws, so nothing after it runs on bad input.
    if (hex.size() != 2 * salt.size()) malformed();
    for (std::size_t i = 0; i < salt.size(); ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) malformed();
        // The first digit of a pair is the high half: "a3" gives 10 * 16 + 3 = 163.
        salt[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return salt;
}

}  // namespace

Config::Config(StoreSecrets secrets, nlohmann::json values)
    : secrets_(std::move(secrets)), values_(std::move(values)) {}

std::filesystem::path Config::Locate(const std::filesystem::path& assetRoot) {
    const char* overridden = std::getenv(kPathVariable);
    // A variable that is set but empty counts as not set.
    if (overridden != nullptr && *overridden != '\0') return overridden;
    return assetRoot / "config.json";
}

Config Config::Load(const std::filesystem::path& file) {
    const RegularFileText text = ReadRegularFile(file, kMaxConfigBytes);
    if (!text.Read()) Fail(file.string(), "cannot be read: it " + text.reason);
    // The path is passed on as the origin, so errors found while parsing name the file too.
    return Parse(text.text, file.string());
}

Config Config::Parse(std::string_view text, const std::string& origin) {
    // Parse without exceptions: a parser message could quote part of a secret.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // A syntax error yields a discarded value here instead of an exception; valid JSON that is an
    // array or a bare value is refused as well.
    if (doc.is_discarded() || !doc.is_object()) Fail(origin, "is not a JSON object");
    const auto section = doc.find(kSecretsSection);
    if (section == doc.end() || !section->is_object()) {
        Fail(origin, std::string(kSecretsSection) + " is missing or not an object");
    }
    // Braces evaluate left to right, so when several fields are bad the error names passPhraseA
    // first, then passPhraseB, then the salt.
    StoreSecrets secrets{PassPhrase(*section, "passPhraseA", origin), PassPhrase(*section, "passPhraseB", origin),
                         Salt(*section, origin)};
    // Must follow the copies above, since erasing invalidates the section iterator. Afterwards
    // neither Values() nor Text() can reach the secrets.
    doc.erase(kSecretsSection);
    return Config(std::move(secrets), std::move(doc));
}

std::optional<std::string> Config::Text(std::string_view pointer) const {
    try {
        // Building the pointer throws for malformed text, such as one that is not empty and lacks
        // the leading slash; the catch below turns that into nothing.
        const nlohmann::json::json_pointer path{std::string(pointer)};
        if (!values_.contains(path)) return std::nullopt;
        const nlohmann::json& value = values_.at(path);
        if (!value.is_string()) return std::nullopt;
        return value.get<std::string>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace ryn

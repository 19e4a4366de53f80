// Reading and checking the configuration file; error messages name fields, never values.
#include "state/Config.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/AssetSource.h"
#include "engine/RegularFile.h"

namespace ryn {

namespace {

// The document the secrets are read from: every text in it, and every buffer of its parser, is
// wiped when freed.
using SecretJson = nlohmann::basic_json<std::map, std::vector, SecretText>;

constexpr const char* kSecretsSection = "secureStore";
constexpr std::size_t kPassPhraseLength = 32;
// 1 MiB, the size limit handed to ReadRegularFile.
constexpr std::size_t kMaxConfigBytes = 1u << 20;

// Being noreturn lets callers use it as a final branch and carry on below as if the check had
// passed.
[[noreturn]] void Fail(const std::string& origin, const std::string& what) {
    throw ConfigError("configuration " + origin + ": " + what);
}

const SecretText& RequireText(const SecretJson& section, const char* field, const std::string& origin) {
    const auto it = section.find(field);
    if (it == section.end() || !it->is_string()) {
        Fail(origin, std::string(kSecretsSection) + "." + field + " is missing or not text");
    }
    return it->get_ref<const SecretText&>();
}

SecretText PassPhrase(const SecretJson& section, const char* field, const std::string& origin) {
    const SecretText& phrase = RequireText(section, field, origin);
    const bool ascii =
        std::all_of(phrase.begin(), phrase.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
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

std::array<std::uint8_t, 8> Salt(const SecretJson& section, const std::string& origin) {
    const SecretText& hex = RequireText(section, "salt", origin);
    std::array<std::uint8_t, 8> salt{};
    const auto malformed = [&] {
        Fail(origin, std::string(kSecretsSection) + ".salt must be 8 bytes written as 16 hexadecimal digits");
    };
    if (hex.size() != 2 * salt.size()) malformed();
    for (std::size_t i = 0; i < salt.size(); ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) malformed();
        salt[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return salt;
}

// The parser keeps the start of a text inside its own buffer object, on the stack, before the text
// outgrows it; the stack the parse used is overwritten once it is over.
[[gnu::noinline]] void WipeStackOfTheParse() {
    unsigned char area[64 * 1024];
    WipeBytes(area, sizeof area);
}

SecretJson ParseDocument(std::string_view text) {
    // Without exceptions: a parser message could quote part of a secret.
    SecretJson doc = SecretJson::parse(text, nullptr, false);
    WipeStackOfTheParse();
    return doc;
}

// The text's bytes are wiped when it goes, however Parse ends.
struct WipedOnExit {
    std::string& text;
    ~WipedOnExit() { WipeText(text); }
};

// The read text is wiped however the parse ends.
Config ParseRead(RegularFileText text, const std::string& origin) {
    const WipedOnExit wiped{text.text};
    if (!text.Read()) Fail(origin, "cannot be read: it " + text.reason);
    return Config::Parse(text.text, origin);
}

}  // namespace

Config::Config(StoreSecrets secrets, nlohmann::json values)
    : secrets_(std::move(secrets)), values_(std::move(values)) {}

Config Config::Load(const AssetSource& assets) {
    const char* overridden = std::getenv(kPathVariable);
    if (overridden != nullptr && *overridden != '\0') return Load(std::filesystem::path(overridden));
    return ParseRead(assets.Read(kAssetName, kMaxConfigBytes),
                     assets.LocalPath(kAssetName).value_or(kAssetName).string());
}

Config Config::Load(const std::filesystem::path& file) {
    return ParseRead(ReadRegularFile(file, kMaxConfigBytes), file.string());
}

Config Config::Parse(std::string_view text, const std::string& origin) {
    SecretJson doc = ParseDocument(text);
    if (doc.is_discarded() || !doc.is_object()) Fail(origin, "is not a JSON object");
    const auto section = doc.find(kSecretsSection);
    if (section == doc.end() || !section->is_object()) {
        Fail(origin, std::string(kSecretsSection) + " is missing or not an object");
    }
    StoreSecrets secrets{PassPhrase(*section, "passPhraseA", origin), PassPhrase(*section, "passPhraseB", origin),
                         Salt(*section, origin)};
    doc.erase(kSecretsSection);
    // What is left holds no secret, so it can take the plain form the rest of the game reads.
    const SecretText rest = doc.dump(-1, ' ', false, SecretJson::error_handler_t::replace);
    return Config(std::move(secrets), nlohmann::json::parse(std::string_view(rest.data(), rest.size())));
}

StoreSecrets Config::TakeSecrets() {
    if (secrets_.passPhraseA.empty()) throw std::logic_error("the configuration's secrets were already taken");
    StoreSecrets taken = std::move(secrets_);
    secrets_.Wipe();
    return taken;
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

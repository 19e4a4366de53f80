// The game's configuration: the secure store's secrets and the outside services' identifiers and
// links. Development values live in assets/config.json; a release build points RYN_CONFIG at its own.
// The program reads it once; the secrets stay here only until the store binding takes them.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "state/ConfigError.h"
#include "state/StoreSecrets.h"

namespace ryn {

class AssetSource;

class Config final {
public:
    static constexpr const char* kPathVariable = "RYN_CONFIG";

    static constexpr const char* kAssetName = "config.json";

    // The file named by RYN_CONFIG when it is set and not empty, else config.json among the assets.
    static Config Load(const AssetSource& assets);
    // All three throw ConfigError for a missing or malformed file or malformed secrets. Load wipes
    // the file's text once it is parsed; Parse leaves no copy of the secrets but the returned ones.
    static Config Load(const std::filesystem::path& file);
    static Config Parse(std::string_view text, const std::string& origin);

    // Empty phrases and a zero salt once they were taken.
    const StoreSecrets& Secrets() const { return secrets_; }
    // Hands the secrets over and keeps none. Taking them twice is a wiring fault (std::logic_error):
    // keys derived from nothing would read every stored value as missing.
    StoreSecrets TakeSecrets();

    // Everything but the secrets, for other code to query ("/services/AdBannerID").
    const nlohmann::json& Values() const { return values_; }
    // The text at a JSON pointer; nothing when absent, not text, or the pointer is malformed.
    std::optional<std::string> Text(std::string_view pointer) const;

private:
    Config(StoreSecrets secrets, nlohmann::json values);

    StoreSecrets secrets_;
    nlohmann::json values_;
};

}  // namespace ryn

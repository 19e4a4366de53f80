// The pages the game opens: configuration values ("links" in the configuration), taken once per
// run. A value is a full address ("https://...", "market://...") or a path inside the asset folder
// ("pages/terms.html"), opened as a file address where the asset source keeps it on this machine,
// so the game opens pages it ships. An absent value is empty and opening it does nothing.
#pragma once

#include <string>

namespace ryn {

class Assets;
class Config;
class Engine;

// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables): shared game state, set from the configuration
struct GameLinks final {
    GameLinks() = delete;

    static inline std::string TermsOfService;
    static inline std::string TermsOfServiceKo;
    static inline std::string PrivacyPolicy;
    static inline std::string PrivacyPolicyKo;
    static inline std::string StorePage;            // the game's page in the app store
    static inline std::string SocialAppLink;        // the maker's page, opened in the social network's app
    static inline std::string SocialWebPage;        // the same page in the browser
    static inline std::string DeveloperPage;        // the maker's other games in the app store (more games)
    static inline std::string ZelFullVersion;       // the full block colour game's page in the app store
    static inline std::string ZelFullVersionChina;  // its page in a Chinese app store

    static void ApplyConfig(const Config& config);
    // A configured value as an address to open; empty for a page the asset source keeps in no local file.
    static std::string Resolve(const std::string& value, const Assets& assets);
    // Opens a configured page with the engine's device; nothing for an empty value.
    static void Open(Engine& engine, const std::string& value);
    static void Reset();
};
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace ryn

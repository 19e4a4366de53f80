// Taking the links from the configuration.
#include "state/GameLinks.h"

#include "engine/Engine.h"
#include "state/Config.h"

namespace ryn {

std::string GameLinks::Resolve(const std::string& value, const std::filesystem::path& assetRoot) {
    // Anything containing "://" is taken as a complete address, whatever its scheme; empty text
    // stays empty instead of turning into the asset folder's address.
    if (value.empty() || value.find("://") != std::string::npos) return value;
    return "file://" + std::filesystem::absolute(assetRoot / value).lexically_normal().string();
}

void GameLinks::Open(Engine& engine, const std::string& value) {
    if (!value.empty()) engine.GetDevice().OpenURL(Resolve(value, engine.GetAssets().Root()));
}

void GameLinks::ApplyConfig(const Config& config) {
    // A link that is absent or not text becomes empty, which Open ignores.
    const auto link = [&config](const char* name) { return config.Text(std::string("/links/") + name).value_or(""); };
    TermsOfService = link("TermsOfService");
    TermsOfServiceKo = link("TermsOfServiceKo");
    PrivacyPolicy = link("PrivacyPolicy");
    PrivacyPolicyKo = link("PrivacyPolicyKo");
    StorePage = link("StorePage");
    SocialAppLink = link("SocialAppLink");
    SocialWebPage = link("SocialWebPage");
    DeveloperPage = link("DeveloperPage");
    ZelFullVersion = link("ZelFullVersion");
    ZelFullVersionChina = link("ZelFullVersionChina");
}

// Returns every link to its state before ApplyConfig, so Open does nothing for them.
void GameLinks::Reset() {
    TermsOfService.clear();
    TermsOfServiceKo.clear();
    PrivacyPolicy.clear();
    PrivacyPolicyKo.clear();
    StorePage.clear();
    SocialAppLink.clear();
    SocialWebPage.clear();
    DeveloperPage.clear();
    ZelFullVersion.clear();
    ZelFullVersionChina.clear();
}

}  // namespace ryn

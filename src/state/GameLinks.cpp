// Taking the links from the configuration.
#include "state/GameLinks.h"

#include "engine/Engine.h"
#include "state/Config.h"

namespace ryn {

std::string GameLinks::Resolve(const std::string& value, const Assets& assets) {
    // Any scheme counts as a full address and passes unchanged; an empty value stays empty.
    if (value.empty() || value.find("://") != std::string::npos) return value;
    const auto file = assets.LocalPath(value);
    return file ? "file://" + file->string() : std::string();
}

void GameLinks::Open(Engine& engine, const std::string& value) {
    if (value.empty()) return;
    const std::string address = Resolve(value, engine.GetAssets());
    // Empty values have already returned, so an empty address here means a path without a local
    // file, which is logged because the player sees nothing open.
    if (address.empty()) {
        engine.GetLog().Warning("the page " + value + " is in no file this machine can open");
        return;
    }
    engine.GetDevice().OpenURL(address);
}

// A link that is absent or not text becomes empty, which Open takes as nothing to do; each member
// is overwritten, whatever it held before.
void GameLinks::ApplyConfig(const Config& config) {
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

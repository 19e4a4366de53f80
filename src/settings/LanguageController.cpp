// LanguageController: showing and parking the language panel, switching the current language.
#include "settings/LanguageController.h"

#include "engine/Engine.h"
#include "settings/AudioManager.h"
#include "state/Popups.h"

namespace ryn {

namespace {

void Click() {
    if (AudioManager::instance) AudioManager::instance->BtnEffect();
}

}  // namespace

GameObject& LanguageController::Panel() { return panel ? *panel.Get() : GetGameObject(); }

void LanguageController::Language() {
    Click();
    Popups::Open(PopupId::Language, &Panel());
}

void LanguageController::Close() {
    Click();
    Popups::Close(PopupId::Language, &Panel());
}

void LanguageController::LanguageSelect(const std::string& name) {
    Click();
    Localization& strings = GetEngine().GetLocalization();
    if (strings.HasLanguage(name)) strings.SetLanguage(name);
}

}  // namespace ryn

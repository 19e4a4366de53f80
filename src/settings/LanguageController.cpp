// LanguageController: showing and parking the language panel, switching the current language.
#include "settings/LanguageController.h"

#include "engine/Engine.h"
#include "settings/AudioManager.h"
#include "state/RynData.h"

namespace ryn {

namespace {

void Click() {
    if (AudioManager::instance) AudioManager::instance->BtnEffect();
}

}  // namespace

GameObject& LanguageController::Panel() { return panel ? *panel.Get() : GetGameObject(); }

void LanguageController::Language() {
    Click();
    RynData::IsLanguage = true;
    if (RectTransform* rect = Panel().GetRectTransform()) rect->anchoredPosition = kShown;
}

void LanguageController::Close() {
    Click();
    RynData::IsLanguage = false;
    if (RectTransform* rect = Panel().GetRectTransform()) rect->anchoredPosition = kParked;
}

void LanguageController::LanguageSelect(const std::string& name) {
    Click();
    Localization& strings = GetEngine().GetLocalization();
    if (strings.HasLanguage(name)) strings.SetLanguage(name);
}

}  // namespace ryn

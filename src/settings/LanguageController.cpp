// LanguageController: showing and parking the language panel, switching the current language.
#include "settings/LanguageController.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "settings/AudioManager.h"
#include "state/Popups.h"

namespace ryn {

void LanguageController::Start() { ShowCurrent(); }

// Language and Close both resolve the panel here, so the object that is opened is also the one
// that is parked.
GameObject& LanguageController::Panel() { return panel ? *panel.Get() : GetGameObject(); }

void LanguageController::Language() {
    AudioManager::ButtonSound();
    Popups::Open(PopupId::Language, &Panel());
}

void LanguageController::Close() {
    AudioManager::ButtonSound();
    Popups::Close(PopupId::Language, &Panel());
}

void LanguageController::LanguageSelect(const std::string& name) {
    AudioManager::ButtonSound();
    Localization& strings = GetEngine().GetLocalization();
    // An unknown name leaves the language as it was; the click and the repaint below still happen.
    // The repaint comes last because it reads the language back from the string tables.
    if (strings.HasLanguage(name)) strings.SetLanguage(name);
    ShowCurrent();
}

void LanguageController::ShowCurrent() {
    Localization& strings = GetEngine().GetLocalization();
    // Every button is repainted, so the one that was current before loses its colour.
    for (const Choice& choice : choices) {
        Image* image = choice.image ? choice.image->GetComponent<Image>() : nullptr;
        if (!image) continue;
        const bool current = strings.HasLanguage(choice.language) && strings.Language() == choice.language;
        image->color = current ? currentColor : otherColor;
    }
}

}  // namespace ryn

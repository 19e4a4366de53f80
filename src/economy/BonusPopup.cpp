// Panel moves, buttons and links of the bonus pop-ups.
#include "economy/BonusPopup.h"

#include "economy/GetCoin.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "settings/AudioManager.h"
#include "state/GameLinks.h"
#include "state/Popups.h"

namespace ryn {

void BonusPopup::Awake() { Popups::Place(Id(), &GetGameObject()); }

bool BonusPopup::Shown() const { return Covers(); }

// Another pop-up of the scene may have paid since the scene started, so the counter is read anew.
void BonusPopup::Show() {
    if (GetCoin* counter = GetGameObject().GetComponent<GetCoin>()) counter->ShowBalance();
    Popups::Open(Id(), &GetGameObject());
}

void BonusPopup::Park() { Popups::Close(Id(), &GetGameObject()); }

void BonusPopup::Disable(const ObjectRef& button) {
    GameObject* object = button.Get();
    if (Button* b = object ? object->GetComponent<Button>() : nullptr) b->interactable = false;
}

bool BonusPopup::Enabled(const ObjectRef& button) {
    const GameObject* object = button.Get();
    const Button* b = object ? object->GetComponent<Button>() : nullptr;
    return b != nullptr && b->interactable;
}

// A page that cannot be opened changes nothing here.
void BonusPopup::Open(const std::string& address) { GameLinks::Open(GetEngine(), address); }

void BonusPopup::ButtonSound() { AudioManager::ButtonSound(); }

}  // namespace ryn

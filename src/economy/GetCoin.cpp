// Counter refresh at the end of the coin animation.
#include "economy/GetCoin.h"

#include "economy/HelpPanels.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "settings/AudioManager.h"

namespace ryn {

// Awake registers the animation's message and fills the counter silently. UpdateStarCoin later
// adds the sound and rereads the balance.
void GetCoin::Awake() {
    RegisterMessage(kUpdateStarCoin, [this] { UpdateStarCoin(); });
    ShowBalance();
}

void GetCoin::ShowBalance() { HelpPanels::ShowBalance(StarCoin); }

void GetCoin::UpdateStarCoin() {
    if (AudioManager::instance) AudioManager::instance->GetCoinEffect();
    ShowBalance();
    GameObject* amount = GetCoinNum.Get();
    // Only the alpha changes, so the amount's text and colour stay; without an object or Text
    // nothing happens.
    if (Text* text = amount ? amount->GetComponent<Text>() : nullptr) text->color.a = 0;
}

}  // namespace ryn

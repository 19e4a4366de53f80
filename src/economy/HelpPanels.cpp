// Shared pieces of the help pop-ups.
#include "economy/HelpPanels.h"

#include <string>

#include "coins/StarCoins.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "state/DailyPlay.h"
#include "state/RynData.h"

namespace ryn::HelpPanels {

// The helpers that take an ObjectRef look up the object and then its component, and do nothing
// when either is missing, so panels may leave optional parts unset. ShowHeldOrForSale builds on
// ShowGroup to swap two faces.
int CurrentLevelCode() { return DailyPlay::CurrentLevelCode(); }

void ShowGroup(const ObjectRef& object, bool shown) {
    GameObject* o = object.Get();
    if (CanvasGroup* group = o ? o->GetComponent<CanvasGroup>() : nullptr) {
        group->alpha = shown ? 1.0f : 0.0f;
        // Alpha only makes the group invisible; left catching raycasts, it would still take the
        // touches meant for what lies behind.
        group->blocksRaycasts = shown;
    }
}

bool GroupShown(const ObjectRef& object) {
    GameObject* o = object.Get();
    const CanvasGroup* group = o ? o->GetComponent<CanvasGroup>() : nullptr;
    return group && group->alpha > 0 && group->blocksRaycasts;
}

void ShowBalance(const ObjectRef& label) {
    GameObject* o = label.Get();
    if (Text* text = o ? o->GetComponent<Text>() : nullptr) text->SetText(std::to_string(StarCoins::Balance()));
}

void ShowHeldOrForSale(const ObjectRef& forSale, const ObjectRef& held, const ObjectRef& heldText,
                       const char* heldKey) {
    ShowGroup(forSale, heldKey == nullptr);
    ShowGroup(held, heldKey != nullptr);
    GameObject* o = heldText.Get();
    // Without a key the old text stays, unseen because its group was hidden above.
    if (Text* text = o ? o->GetComponent<Text>() : nullptr; text && heldKey) text->SetLocalizationKey(heldKey);
}

}  // namespace ryn::HelpPanels

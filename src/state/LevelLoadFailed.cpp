/*
 * Puts the refusal words on a scene's text object before activating it; without a Text component
 * it is only activated.
 */
#include "state/LevelLoadFailed.h"

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Text.h"

namespace ryn::LevelLoadFailed {

void Show(const ObjectRef& text) {
    GameObject* object = text.Get();
    if (object == nullptr) return;
    if (Text* label = object->GetComponent<Text>()) label->SetLocalizationKey(kKey);
    object->SetActive(true);
}

}  // namespace ryn::LevelLoadFailed

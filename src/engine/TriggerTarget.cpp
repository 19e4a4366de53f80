// Firing a trigger target.
#include "engine/TriggerTarget.h"

#include <string>

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace ryn {

// Resolves the object reference and looks up the Animator on each call, so a target can be filled
// in before its Animator exists.
void SetTrigger(const TriggerTarget& target) {
    GameObject* object = target.object.Get();
    if (Animator* animator = object ? object->GetComponent<Animator>() : nullptr) {
        animator->SetTrigger(std::string(target.trigger));
    }
}

}  // namespace ryn

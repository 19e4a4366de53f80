// Which trigger to set on which object's Animator. The builder that maps the trigger sets it, so a
// sender can fire an animation it may not include (a lower layer playing a scene's clip) without
// spelling the trigger, which stays a constant of the clip set that maps it.
#pragma once

#include <string_view>

#include "engine/ObjectRef.h"

namespace ryn {

struct TriggerTarget final {
    ObjectRef object;
    std::string_view trigger;
};

// Sets the trigger on the object's Animator; nothing for an object that has gone or has no Animator.
void SetTrigger(const TriggerTarget& target);

}  // namespace ryn

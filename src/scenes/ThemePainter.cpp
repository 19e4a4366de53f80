// ThemePainter: the elements' theme roles and the repaint.
#include "scenes/ThemePainter.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace ryn {

// Keeps a list of objects with their theme roles, an optional camera role and a list of paint
// functions, and applies them all on Repaint. Registering changes no colour by itself.
void ThemePainter::Follow(GameObject& object, Role role) { entries_.push_back({&object, role}); }

void ThemePainter::FollowCamera(Role role) { camera_ = role; }

void ThemePainter::Follow(std::function<void()> paint) { painters_.push_back(std::move(paint)); }

void ThemePainter::Repaint() {
    const ThemePalette& theme = ThemePalette::Current();
    // A role is a pointer to a palette member, so the same role picks its colour from whichever
    // palette is current.
    if (camera_) GetEngine().GetCamera().backgroundColor = theme.*camera_;
    for (const Entry& entry : entries_) {
        GameObject* object = entry.object.Get();
        if (!object) continue;
        Graphic* graphic = object->GetComponent<Image>();
        if (!graphic) graphic = object->GetComponent<Text>();
        if (graphic) graphic->color = theme.*entry.role;
    }
    // These run last, so a paint function can override a colour set by the loop above.
    for (const auto& paint : painters_) paint();
}

}  // namespace ryn

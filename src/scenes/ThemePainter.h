// Repaints a scene's elements from the theme in force when the settings flip it on a scene that
// stays up (the main menu): the builder names each element's role in the theme and has the settings'
// theme flip call Repaint, where every element takes that role's colour of the new theme. With the
// scene frame, the only writer of the camera's colour.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "state/ThemePalette.h"

namespace ryn {

class ThemePainter final : public Component {
public:
    using Role = ThemePalette::Role;

    // `object`'s image, or else its text, takes the theme's `role` colour on every flip.
    void Follow(GameObject& object, Role role);
    // The camera's background takes `role` on every flip: the role the scene frame painted it with.
    void FollowCamera(Role role);
    // `paint` runs on every flip too, for elements coloured by a rule of their own.
    void Follow(std::function<void()> paint);
    void Repaint();

private:
    struct Entry {
        ObjectRef object;
        Role role;
    };

    std::vector<Entry> entries_;
    Role camera_ = nullptr;  // none: the camera keeps its colour
    std::vector<std::function<void()>> painters_;
};

}  // namespace ryn

// The consent pop-up of the title scene: a card with a tick box, its text and a read button for each
// of the two documents, and the accept-both button, with AgreeTermsPrivacy on the panel. The panel
// rests at its parked position of the pop-up table.
#pragma once

#include "settings/PlayReload.h"

namespace ryn {

class Engine;
class GameObject;
struct ThemePalette;

struct ConsentPanel final {
    static constexpr const char* kName = "AgreeTermsPrivacy";

    static GameObject& Build(Engine& engine, GameObject& canvas, const ThemePalette& theme, SceneChange changeScene);
};

}  // namespace ryn

// The card the settings, language and theme pop-ups stand on: at the pop-up's parked position, a
// dimming backdrop that keeps touches off the scene behind, and a light rounded card with a title.
// The card is light in both themes (the theme's light card: white, or light grey on the black theme),
// so what stands on it takes the white theme's colours.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "state/PopupTable.h"

namespace ryn {

class Engine;
class GameObject;
struct ThemePalette;

namespace SettingsCard {

inline constexpr Vec2 kWideButton{600, 124};

struct Card {
    GameObject* panel;  // moved by the pop-up table
    GameObject* card;   // the light card: the settings' background image
};

// The colours of what stands on the card.
const ThemePalette& Look();
Card Make(Engine& engine, GameObject& canvas, PopupId id, const char* name, Vec2 size, const char* titleKey,
          float titleY);

}  // namespace SettingsCard
}  // namespace ryn

// The controls both modes draw alike, so a player meets one look everywhere: the round back arrow
// and the star coin (a gold disc with a white star).
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/UiBuilder.h"

namespace ryn {

class Engine;
class GameObject;
struct ThemePalette;

namespace SharedControls {

inline constexpr float kBackButtonSize = 112;

// A round button with a back arrow at `position` from `anchor`, which clicks and runs `action`.
GameObject& BackButton(Engine& engine, const std::string& name, GameObject& parent, const ThemePalette& theme,
                       Vec2 anchor, Vec2 position, std::function<void()> action);
// The star coin in `place`; the star is its child.
GameObject& StarCoin(Engine& engine, const std::string& name, GameObject& parent, const UiBuilder::Place& place);

}  // namespace SharedControls
}  // namespace ryn

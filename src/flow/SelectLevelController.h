// The level selection of the current world: pages of 20 level buttons made from the template
// "Prefebs/Levels20", each face in the colour of its level on a hue ramp; levels past the first
// uncleared one are shaded and disabled, the first uncleared one is marked "?". The list opens on the
// page of that level; any cleared level can be played again.
//
// A page's button j (0 to 19) has its level number in text 2j and its mark in text 2j + 1, its face
// in image 2j + 1 and its shade in image 2j + 2, in hierarchy order.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "engine/Prefab.h"

namespace ryn {

class GameObject;

class SelectLevelController final : public Component {
public:
    static constexpr const char* kTemplate = "Prefebs/Levels20";
    static constexpr Color kLockedShade{0.3f, 0.3f, 0.3f, 1};

    ObjectRef Levels;  // the row of level pages, its grid cell one page wide
    ObjectRef world;   // the heading, naming the world

    void Start() override;

    // A level button: plays that level.
    void SelectLevel(GameObject& button);

private:
    void BuildPage(const Prefab& page, int k, int progress);
};

}  // namespace ryn

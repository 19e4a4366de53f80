// The level selection of the current world: pages of 20 level buttons made from the template
// "Prefebs/Levels20", each face in the colour of its level on a hue ramp. Levels past the first
// uncleared one are shaded, show a padlock and are disabled; cleared ones carry a tick; the first
// uncleared one is marked "?" and stands out as a white card framed in its colour. The list opens on
// the page of that level; any cleared level can be played again.
//
// A page's button j (0 to 19) is its face; its children, found by name, are the shade, the level
// number, the mark and the padlock.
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
    static constexpr const char* kShadeName = "Shade";
    static constexpr const char* kNumberName = "Number";
    static constexpr const char* kMarkName = "Mark";
    static constexpr const char* kLockName = "Lock";
    static constexpr const char* kClearedMark = "\u2713";
    static constexpr const char* kNextLevelMark = "?";
    static constexpr float kNextLevelFrame = 16;  // the coloured frame round the next level's white card

    ObjectRef Levels;  // the row of level pages, its grid cell one page wide
    ObjectRef world;   // the heading, naming the world

    void Start() override;

    // A level button: plays that level.
    void SelectLevel(GameObject& button);

private:
    void BuildPage(const Prefab& page, int k, int progress);
    static void ShowLevel(GameObject& button, int level, int progress);
};

}  // namespace ryn

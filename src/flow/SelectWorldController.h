// The world selection: six world pages in a paging scroll view, each with its cleared and total level
// counts, a complete mark, a mark for levels an update added, and a lock until fifty levels of the
// world before are cleared. When the results panel has just opened a world, the screen shows that
// world's lock fading away and then scrolls back to the world just played.
//
// A world page is the object named "1" to "6" under Worlds. Its texts, in hierarchy order: 0 the
// counts, 1 the complete mark, 2 the new-levels mark, 4 the lock label, 6 the lock's count of the
// levels cleared towards the opening; its image 2 is the lock picture.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"
#include "engine/Sequence.h"

namespace ryn {

class GameObject;
class Image;
class Text;

class SelectWorldController final : public Component {
public:
    static constexpr double kLockPause = 0.5;
    static constexpr float kLockFade = 2;
    static constexpr float kScrollBack = 1;

    ObjectRef Worlds;      // the row of pages, its grid cell one page wide
    ObjectRef ScrollView;  // the horizontal scroll view holding Worlds

    void Start() override;

    // A world page's button: opens the world's levels, unless it is locked or the unlock animation runs.
    void SelectWorld(GameObject& page);
    Sequence UnlockWorld();
    void Capture();

private:
    float CellWidth() const;
    void PlaceWorlds();
    void ShowPage(int world);
    GameObject* Page(int world) const;
    static Text* PageText(GameObject& page, std::size_t index);
    static Image* PageImage(GameObject& page, std::size_t index);
    static void SetShown(Component* part, bool shown);

    float deltaX = 0;
    Vec2 original_pos;
    Vec2 position;
    int currentWorld = 1;
};

}  // namespace ryn

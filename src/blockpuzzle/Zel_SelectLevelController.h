// The block mode's level list: 20 buttons in a colour ramp, locked past the highest unlocked level,
// the next one to play marked "?", the reward marks of levels 10 and 20 hidden once earned, and the
// full game's store page.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"

namespace ryn {

class Zel_SelectLevelController final : public Component {
public:
    static constexpr const char* kNextMark = "?";
    static constexpr Color kLocked{0.3f, 0.3f, 0.3f, 1};
    static constexpr Color kLockedNumber{0.65f, 0.65f, 0.65f, 1};  // legible on the locked plate

    ObjectRef Levels20;       // one image of its own, then the 20 level buttons in order
    ObjectRef RewardLevel10;  // canvas groups
    ObjectRef RewardLevel20;
    ObjectRef InstallEffect;  // an Animation, played once every level is cleared

    void Start() override;
    // The pressed button's object name is the level.
    void SelectLevel(const std::string& buttonName);
    void GetFullVersion();

    // The face colour of button n: the 8-bit (255, 100 + 3n, 100, 255).
    static Color FaceColor(int n);
};

}  // namespace ryn

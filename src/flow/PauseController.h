// The pause pop-up of the play screen: the pause button opens it while the board takes touches, its
// close button and the back key close it, and its way out leads to the level selection.
#pragma once

#include "engine/Component.h"

namespace ryn {

class PauseController final : public Component {
public:
    // The pause button: nothing (not even a sound) while touches are off.
    void Pause();
    // Its close and back buttons; their button helper plays the sound.
    void Close();
    void Back();
};

}  // namespace ryn

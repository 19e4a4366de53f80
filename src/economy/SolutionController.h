// The solution pop-up of the play screen: the full solution of the level being played for 3 coins.
// A bought solution is the level code under "data22" and in RynData::Solution; it replaces a hint
// held for the same level.
#pragma once

#include "engine/Component.h"
#include "engine/MessageTarget.h"
#include "engine/ObjectRef.h"

namespace ryn {

class SolutionController final : public Component {
public:
    MessageTarget game;     // level play, reset after a purchase
    ObjectRef numStarCoin;  // the play screen's coin label (a Text)

    void Awake() override;

    void SolutionMenu();
    void SolutionCancel();
    void SolutionPaid();
};

}  // namespace ryn

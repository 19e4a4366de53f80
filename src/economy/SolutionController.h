// The solution pop-up of the play screen: the full solution of the level being played for 3 coins.
// A bought solution is the level code under "data22" and in RynData::Solution; it replaces a hint
// held for the same level. While this level's solution is held the panel says so and shows it again
// for free instead of selling it twice; too few coins bring the notice that says how to get more.
#pragma once

#include "engine/Component.h"
#include "engine/MessageTarget.h"
#include "engine/ObjectRef.h"

namespace ryn {

class SolutionController final : public Component {
public:
    MessageTarget game;     // level play, reset after a purchase
    ObjectRef numStarCoin;  // the play screen's coin label (a Text)
    ObjectRef forSale;      // the price and buy button (a CanvasGroup)
    ObjectRef held;         // what is held and the show-again button (a CanvasGroup)
    ObjectRef heldText;     // text: what is held
    ObjectRef coinsShort;   // the not-enough-coins notice (a CoinShortNotice)

    void Awake() override;

    void SolutionMenu();
    void SolutionCancel();
    void SolutionPaid();
    void ShowAgain();

private:
    void CloseAndReset();
};

}  // namespace ryn

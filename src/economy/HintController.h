// The hint pop-up of the play screen: a hint for the level being played costs 1 coin, or one
// rewarded video. A bought hint is the level code under "data21" and in RynData::Hint; the board
// shows it after level play is reset. While this level's hint or solution is held the panel says so
// and shows it again for free instead of selling it twice; too few coins bring the notice that says
// how to get more.
#pragma once

#include "engine/Component.h"
#include "engine/MessageTarget.h"
#include "engine/ObjectRef.h"
#include "engine/Sequence.h"

namespace ryn {

class HintController final : public Component {
public:
    MessageTarget game;          // level play, reset after a purchase
    ObjectRef numStarCoin;       // the play screen's coin label (a Text)
    ObjectRef NetworkErrorNoti;  // the no-video notice (a CanvasGroup)
    ObjectRef forSale;           // the price, buy and video buttons (a CanvasGroup)
    ObjectRef held;              // what is held and the show-again button (a CanvasGroup)
    ObjectRef heldText;          // text: what is held
    ObjectRef coinsShort;        // the not-enough-coins notice (a CoinShortNotice)

    void Awake() override;

    void HintMenu();
    void HintCancel();
    void HintPaid();
    void ShowAgain();
    void HintRewardVideo();
    void NetworkError();

private:
    Sequence ResetforHint();
    void CloseAndReset();
};

}  // namespace ryn

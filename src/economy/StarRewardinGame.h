// The in-game free-coin offer of the play screen: every 120 s of a level never cleared before, while
// the balance is at most 3 and no solution is held, the offer of 3 coins for a rewarded video shows
// for 15 s. A tap hides it and runs the video; a credited video refreshes the coin label and starts
// one more offer cycle. "StopCheck" (the level is cleared) ends the offers for this scene.
#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Sequence.h"

namespace ryn {

class StarRewardinGame final : public Component {
public:
    static constexpr const char* kStopCheck = "StopCheck";  // the level is cleared
    static constexpr double kCycleSeconds = 120;
    static constexpr double kShownSeconds = 15;
    static constexpr int kMostCoins = 3;

    ObjectRef NumStarCoin;  // the play screen's coin label (a Text)

    void Awake() override;
    void Start() override;

    void RewardClicked();
    void StopCheck();

    bool Shown() const;
    bool Stopped() const { return stop; }

private:
    Sequence OfferCycle();
    Sequence CoinWait();
    bool OfferWanted() const;
    void Show(bool shown);

    bool stop = false;
};

}  // namespace ryn

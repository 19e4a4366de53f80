// One coin on the first visit of each calendar day: the day is spent as soon as the panel shows.
#pragma once

#include "economy/BonusPopup.h"
#include "engine/Sequence.h"
#include "engine/TriggerTarget.h"

namespace ryn {

class DailyBonus final : public BonusPopup {
public:
    static constexpr double kCoinSeconds = 2;

    TriggerTarget GetCoin;  // the coin animation
    ObjectRef OkBtn;

    DailyBonus() : BonusPopup(PopupId::DailyBonus) {}
    void Start() override;
    void BonusOk();

private:
    // The back key takes the coin as OK does, once.
    void CloseByBackKey() override {
        if (Enabled(OkBtn)) BonusOk();
    }
    Sequence Collect();
};

}  // namespace ryn

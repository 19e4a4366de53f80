// Two coins once a day for opening the maker's page of other games. The badge on the more-games
// button shows while today's bonus is still there; the day is spent only when the bonus is taken.
#pragma once

#include <string>

#include "economy/BonusPopup.h"
#include "engine/Sequence.h"

namespace ryn {

class MoreBonus final : public BonusPopup {
public:
    static constexpr double kPanelAfter = 0.5;

    ObjectRef star;             // the badge on the more-games button
    std::string developerPage;  // the maker's page in the app store

    MoreBonus() : BonusPopup(PopupId::MoreBonus) {}
    void Start() override;
    void More();
    void BonusOk();

private:
    void CloseByBackKey() override { BonusOk(); }
    Sequence ShowLater();
    int Today() const;

    bool isBonus = false;
};

}  // namespace ryn

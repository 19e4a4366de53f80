// The coin counter of a bonus panel: the flying coin's animation ends by calling UpdateStarCoin,
// so the counter changes when the flying coin arrives.
#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace ryn {

class GetCoin final : public Component {
public:
    static constexpr const char* kUpdateStarCoin = "UpdateStarCoin";  // the flying coin has arrived

    ObjectRef StarCoin;    // text: the balance
    ObjectRef GetCoinNum;  // optional text: the amount just granted, faded out on arrival

    void Awake() override;
    void UpdateStarCoin();
    // The counter shows the stored balance, without the coin's sound (a panel being shown).
    void ShowBalance();
};

}  // namespace ryn

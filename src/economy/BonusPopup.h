// What the bonus and request pop-ups share: each sits on its own panel, parked from the start, and
// shows or parks it through the pop-up table.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "state/PopupTable.h"

namespace ryn {

class BonusPopup : public Component {
public:
    explicit BonusPopup(PopupId id) : id_(id) {}

    void Awake() override;
    bool Shown() const;

protected:
    void Show();
    void Park();
    // Sets the trigger "GetCoin" on the coin animation.
    static void PlayCoin(const ObjectRef& coin);
    // Makes a button ignore further taps.
    static void Disable(const ObjectRef& button);
    void Open(const std::string& address);
    static void ButtonSound();

private:
    PopupId id_;
};

}  // namespace ryn

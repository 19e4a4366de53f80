// What the bonus and request pop-ups share: each sits on its own panel, parked from the start, shows
// or parks it through the pop-up table, and covers the screen for the back key while shown.
#pragma once

#include <string>

#include "engine/ObjectRef.h"
#include "state/PopupCover.h"

namespace ryn {

class BonusPopup : public PopupCover {
public:
    explicit BonusPopup(PopupId id) : PopupCover(id) {}

    void Awake() override;
    bool Shown() const;

protected:
    void Show();
    void Park();
    // Makes a button ignore further taps.
    static void Disable(const ObjectRef& button);
    static bool Enabled(const ObjectRef& button);
    void Open(const std::string& address);
    static void ButtonSound();
};

}  // namespace ryn

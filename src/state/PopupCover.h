// A pop-up without a flag of its own (the bonus and request pop-ups, the theme choice) as a cover of
// the back key: the pop-up's component, on its panel, covers while the panel is shown, and the back
// key does what the pop-up table says: runs the pop-up's own close, or holds the press.
#pragma once

#include "engine/BackKeyCover.h"
#include "engine/Component.h"
#include "state/PopupTable.h"

namespace ryn {

class PopupCover : public Component, public BackKeyCover {
public:
    explicit PopupCover(PopupId id) : id_(id) {}

    PopupId Id() const { return id_; }
    bool Covers() const final;
    void OnBackKey() final;

protected:
    // The pop-up's own close or cancel, for the back key where the table says it closes.
    virtual void CloseByBackKey() {}

private:
    PopupId id_;
};

}  // namespace ryn

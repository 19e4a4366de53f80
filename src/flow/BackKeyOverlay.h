// An overlay that stands over the whole screen and its pop-ups (the game services' screens): while
// one is up, the back key closes it and does nothing else. The back-key controller finds it by this
// interface, so it stays the one reader of the back press.
#pragma once

namespace ryn {

class BackKeyOverlay {
public:
    virtual ~BackKeyOverlay() = default;
    virtual void CloseByBackKey() = 0;
};

}  // namespace ryn

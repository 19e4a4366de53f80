// Whatever stands over the screen or over a scene's play (an advertisement's card, the game services'
// screens, a waiting cover, a notice, a pop-up) takes the back key before anything under it. A
// component that can be such a cover implements this; the back-key controller hands the press to the
// top-most one that covers now, and nothing under it reacts.
#pragma once

namespace ryn {

class Engine;

class BackKeyCover {
public:
    virtual ~BackKeyCover() = default;
    // Whether it stands over the screen now (a parked pop-up or a hidden cover does not).
    virtual bool Covers() const = 0;
    // Answers the press: closes the cover as its own close button does, or holds the press (a cover
    // that only its own buttons end).
    virtual void OnBackKey() = 0;
};

// The last-drawn enabled cover of the active objects that covers now; null when nothing covers.
BackKeyCover* TopMostCover(Engine& engine);

}  // namespace ryn

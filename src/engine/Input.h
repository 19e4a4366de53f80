// Input the game may poll during a frame: the back key and the pointer's state this frame.
#pragma once

#include "engine/Math.h"

namespace ryn {

class Input final {
public:
    bool BackPressed() const { return back_; }
    bool PointerHeld() const { return held_; }
    bool PointerPressedThisFrame() const { return pressed_; }
    bool PointerReleasedThisFrame() const { return released_; }
    Vec2 PointerPosition() const { return position_; }  // screen pixels, y down

    // Engine side.
    void BeginFrame() { back_ = pressed_ = released_ = false; }
    void Back() { back_ = true; }
    void Down(Vec2 p) {
        held_ = pressed_ = true;
        position_ = p;
    }
    void Move(Vec2 p) { position_ = p; }
    void Up(Vec2 p) {
        held_ = false;
        released_ = true;
        position_ = p;
    }

private:
    bool back_ = false;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    Vec2 position_;
};

}  // namespace ryn

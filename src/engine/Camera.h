// The main camera: orthographic, `orthographicSize` world units from the centre to the top edge
// (5, so the screen is 10 units tall), centred on `center`, clearing to `backgroundColor`.
// Converts between screen pixels (origin top-left, y down) and world units.
#pragma once

#include "engine/Math.h"

namespace ryn {

class Camera final {
public:
    Vec2 center;
    float orthographicSize = 5;
    Color backgroundColor = Colors::Black;

    void SetScreenSize(int width, int height);
    int PixelWidth() const { return width_; }
    int PixelHeight() const { return height_; }
    float Aspect() const { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1; }
    float WorldHeight() const { return 2 * orthographicSize; }
    float WorldWidth() const { return WorldHeight() * Aspect(); }

    Vec3 ScreenToWorldPoint(Vec2 screen) const;  // z = 0
    Vec2 WorldToScreenPoint(Vec3 world) const;

private:
    int width_ = 1080;
    int height_ = 1920;
};

}  // namespace ryn

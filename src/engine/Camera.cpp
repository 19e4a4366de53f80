// Camera: the mapping between screen pixels (y down) and world units (y up).
#include "engine/Camera.h"

namespace ryn {

// Sizes below 1 become 1, which keeps the height usable as a divisor in both conversions. These
// take their scale from the height alone, so a wider screen shows more world without stretching
// it.
void Camera::SetScreenSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    // With the default 1080 x 1920 screen, size 5 and a centre at the origin, pixel (540, 0) gives
    // y = 960 * 10 / 1920 = 5, the top edge.
    const float unitsPerPixel = WorldHeight() / static_cast<float>(height_);
    return {center.x + (screen.x - static_cast<float>(width_) / 2) * unitsPerPixel,
            center.y - (screen.y - static_cast<float>(height_) / 2) * unitsPerPixel, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    const float pixelsPerUnit = static_cast<float>(height_) / WorldHeight();
    return {static_cast<float>(width_) / 2 + (world.x - center.x) * pixelsPerUnit,
            static_cast<float>(height_) / 2 - (world.y - center.y) * pixelsPerUnit};
}

}  // namespace ryn

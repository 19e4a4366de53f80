// World units to drawing-surface pixels for one frame: the surface's height spans the camera's height,
// centred on the camera; world y points up, pixel y points down.
#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace ryn {

struct ScreenMapping {
    Vec2 cameraCenter;
    float pixelsPerUnit = 1;
    float pixelWidth = 0, pixelHeight = 0;

    static ScreenMapping For(const DrawList& frame, int pixelWidth, int pixelHeight) {
        ScreenMapping m;
        m.cameraCenter = frame.cameraCenter;
        m.pixelWidth = static_cast<float>(pixelWidth);
        m.pixelHeight = static_cast<float>(pixelHeight);
        m.pixelsPerUnit = frame.cameraHeight > 0 ? m.pixelHeight / frame.cameraHeight : 1;
        return m;
    }

    Vec2 ToPixels(Vec2 world) const {
        return {pixelWidth / 2 + (world.x - cameraCenter.x) * pixelsPerUnit,
                pixelHeight / 2 - (world.y - cameraCenter.y) * pixelsPerUnit};
    }
    float Length(float worldLength) const { return worldLength * pixelsPerUnit; }
};

}  // namespace ryn

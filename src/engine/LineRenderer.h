// A two-point line between world positions, with a colour and width at each end (world units) and
// a Solid or Dotted material.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Drawable.h"
#include "engine/Math.h"

namespace ryn {

class LineRenderer final : public Component, public Drawable {
public:
    std::array<Vec3, 2> positions{};
    Color startColor = Colors::White;
    Color endColor = Colors::White;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    LineMaterial material = LineMaterial::Solid;

    static constexpr int positionCount = 2;
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetColors(Color color) { startColor = endColor = color; }
    void SetWidths(float width) { startWidth = endWidth = width; }

    void Draw(DrawList& list, float groupAlpha) const override;
};

}  // namespace ryn

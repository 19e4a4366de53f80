// A UI image: a procedural shape (rect, rounded rect, circle, ring, triangle) or a sprite by id,
// filling its RectTransform in its colour. Corner radius and ring thickness are in local (reference)
// pixels.
#pragma once

#include <string>

#include "engine/DrawList.h"
#include "engine/Graphic.h"

namespace ryn {

class Image final : public Graphic {
public:
    ShapeKind shape = ShapeKind::Rect;
    float cornerRadius = 0;
    float ringThickness = 10;
    std::string sprite;  // used when shape is Sprite

    void Draw(DrawList& list, float groupAlpha) const override;
};

}  // namespace ryn

// The scaler follows Unity's "scale with screen size" rule: the scale factor blends the width and
// height ratios logarithmically, and the canvas is the screen divided by it.
#include "engine/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace ryn {

Vec2 Canvas::CanvasSize() const {
    const Camera& camera = GetEngine().GetCamera();
    const float w = static_cast<float>(camera.PixelWidth());
    const float h = static_cast<float>(camera.PixelHeight());
    if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return referenceResolution;
    if (expand) {
        const float scale = std::min(w / referenceResolution.x, h / referenceResolution.y);
        return {w / scale, h / scale};
    }
    const float logWidth = std::log2(w / referenceResolution.x);
    const float logHeight = std::log2(h / referenceResolution.y);
    const float scale = std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
    return {w / scale, h / scale};
}

float Canvas::UnitsPerPixel() const {
    const Vec2 size = CanvasSize();
    return size.y > 0 ? GetEngine().GetCamera().WorldHeight() / size.y : 1;
}

void Canvas::ApplyLayout() {
    GameObject& object = GetGameObject();
    if (object.Parent()) return;  // nested canvases are laid out by their parent
    RectTransform& rect = object.AddRectTransform();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = CanvasSize();
    const float units = UnitsPerPixel();
    Transform& t = object.GetTransform();
    t.SetLocalScale({units, units, units});
    t.SetLocalRotation(0);
    t.SetLocalPosition({GetEngine().GetCamera().center, 0});
}

}  // namespace ryn

// Painting the progress star's points.
#include "flow/ProgressStar.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace ryn {

void ProgressStar::Paint(const ObjectRef& part, Color color) {
    if (Image* image = part ? part->GetComponent<Image>() : nullptr) image->color = color;
}

void ProgressStar::Show(int step) {
    hidden_ = false;
    step_ = std::clamp(step, 0, kSteps - 1);
    // The core fills with the last point: the whole star.
    Paint(core, step_ == kSteps - 1 ? filled : empty);
    for (std::size_t i = 0; i < points.size(); ++i) Paint(points[i], static_cast<int>(i) <= step_ ? filled : empty);
}

void ProgressStar::Hide() {
    hidden_ = true;
    step_ = -1;
    Paint(core, WithAlpha(filled, 0));
    for (const ObjectRef& point : points) Paint(point, WithAlpha(empty, 0));
}

}  // namespace ryn

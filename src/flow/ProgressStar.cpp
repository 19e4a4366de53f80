// Painting the progress star's points.
#include "flow/ProgressStar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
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
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool isFilled = static_cast<int>(i) <= step_;
        Paint(points[i], isFilled ? filled : empty);
        // Filled points are drawn over their empty neighbours, whose bases overlap theirs.
        if (isFilled && points[i]) points[i]->SetAsLastSibling();
    }
    popAge_ = 0;
    ScalePopping(0);
}

void ProgressStar::Update() {
    if (!Popping()) return;
    popAge_ += static_cast<float>(GetEngine().GetTime().deltaTime);
    const float t = std::clamp((popAge_ - kPopDelay) / (kPopSeconds - kPopDelay), 0.0f, 1.0f);
    // Overshoots by a third at the middle of the pop, then settles on its size.
    ScalePopping(t >= 1 ? 1 : t + 0.35f * std::sin(std::numbers::pi_v<float> * t));
}

void ProgressStar::ScalePopping(float scale) {
    const std::size_t i = static_cast<std::size_t>(std::max(step_, 0));
    if (hidden_ || i >= points.size() || !points[i]) return;
    points[i]->GetTransform().SetLocalScale({scale, scale, 1});
}

void ProgressStar::Hide() {
    if (Popping()) ScalePopping(1);
    popAge_ = kPopSeconds;
    hidden_ = true;
    step_ = -1;
    Paint(core, WithAlpha(filled, 0));
    for (const ObjectRef& point : points) Paint(point, WithAlpha(empty, 0));
}

}  // namespace ryn

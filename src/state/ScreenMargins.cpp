// Screen margins from the screen's shape, in 32-bit floats, truncated toward zero.
#include "state/ScreenMargins.h"

#include "state/RynData.h"

namespace ryn {

namespace {
constexpr float kPortraitRatio = 0.5625f;  // 9:16
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;
}  // namespace

void ScreenMargins::Apply(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return;
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    if (w / h < kPortraitRatio) {
        RynData::Height_Margin = static_cast<int>(((h - w / kPortraitRatio) * 0.5f) / (w / kReferenceWidth));
    } else {
        RynData::Width_Margin = static_cast<int>(((w - h * kPortraitRatio) * 0.5f) / (h / kReferenceHeight));
    }
}

}  // namespace ryn

// The drawing backend's demo scene (--scene Demo), to check a renderer by eye: every shape, a solid and a
// dotted line, English and Korean text, a button with a sound and a tween, and a panel the back key
// shows. Its layout is fixed here so tests can look at known places.
#pragma once

#include "engine/Math.h"

namespace ryn {

class Engine;

namespace DemoLayout {
inline constexpr const char* kSceneName = "Demo";
// Reference pixels (1080 x 1920, origin bottom-left).
inline constexpr Vec2 kCircleCenter{540, 1410};
inline constexpr float kShapeSize = 160;
inline constexpr float kShapeSpacing = 200;  // shapes in a row: rect, rounded rect, circle, ring, triangle
inline constexpr float kSolidLineY = 1110, kDottedLineY = 980, kLineHalfLength = 420;
inline constexpr Vec2 kKoreanCenter{540, 1620};
inline constexpr Vec2 kButtonCenter{540, 640};
inline constexpr Vec2 kPanelCenter{540, 230};
inline constexpr Vec2 kPanelSize{800, 200};
inline constexpr Color kCircleColor{0.95f, 0.35f, 0.35f, 1};
inline constexpr Color kPanelColor{1.0f, 0.6f, 0.1f, 1};
inline constexpr Color kBackground{0.09f, 0.10f, 0.14f, 1};
}  // namespace DemoLayout

void BuildDemoScene(Engine& engine);

}  // namespace ryn

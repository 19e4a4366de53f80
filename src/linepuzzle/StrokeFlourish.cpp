// The node pop, the warp travel and the clear's sweep, as tweens.
#include "linepuzzle/StrokeFlourish.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"

namespace ryn {

namespace {

constexpr float kSweepLighten = 0.55f;  // how far the crest's colour goes towards white
constexpr float kSweepWiden = 0.45f;    // the crest's extra width, over the line's own
constexpr float kSweepCrest = 3;        // segments the crest spans
constexpr Vec3 kRest{1, 1, 1};          // a node's own size

// A segment's line as it was before the sweep; a relayout may replace the segment, which then drops out.
struct LineLook {
    ObjectRef segment;
    Color start, end;
    float startWidth, endWidth;
};

void Show(const LineLook& look, float crest) {
    GameObject* segment = look.segment.Get();
    LineRenderer* line = segment ? segment->GetComponent<LineRenderer>() : nullptr;
    if (line == nullptr) return;
    line->startColor = Lerp(look.start, WithAlpha(Colors::White, look.start.a), kSweepLighten * crest);
    line->endColor = Lerp(look.end, WithAlpha(Colors::White, look.end.a), kSweepLighten * crest);
    line->startWidth = look.startWidth * (1 + kSweepWiden * crest);
    line->endWidth = look.endWidth * (1 + kSweepWiden * crest);
}

}  // namespace

void StrokeFlourish::Pop(GameObject& node) {
    // Nodes rest at their own size, so a pop that interrupts another starts from it again.
    KillTweens(node);
    node.GetTransform().SetLocalScale(kRest);
    TweenValue(node, 0.0f, 1.0f, kPopSeconds, [&node](float t) {
        const float s = 1 + kPopGrowth * std::sin(t * std::numbers::pi_v<float>);
        node.GetTransform().SetLocalScale({s, s, 1});
    }).OnComplete([&node] { node.GetTransform().SetLocalScale(kRest); });
}

void StrokeFlourish::Travel(const ObjectRef& marker, Vec3 from, Vec3 to) {
    GameObject* object = marker.Get();
    if (object == nullptr) return;
    KillTweens(*object);
    object->GetTransform().SetPosition(from);
    TweenPosition(*object, to, kWarpTravelSeconds).SetEase(Ease::OutCubic);
}

void StrokeFlourish::Sweep(GameObject& owner, const std::vector<GameObject*>& segments) {
    std::vector<LineLook> looks;
    for (GameObject* segment : segments) {
        if (LineRenderer* line = segment ? segment->GetComponent<LineRenderer>() : nullptr) {
            looks.push_back({segment, line->startColor, line->endColor, line->startWidth, line->endWidth});
        }
    }
    if (looks.empty()) return;
    const float span = static_cast<float>(looks.size()) + kSweepCrest;
    TweenValue(owner, 0.0f, span, kSweepSeconds, [looks](float front) {
        for (std::size_t i = 0; i < looks.size(); ++i) {
            const float behind = front - static_cast<float>(i);  // how far the crest has passed segment i
            Show(looks[i], std::clamp(1 - std::abs(behind - kSweepCrest / 2) / (kSweepCrest / 2), 0.0f, 1.0f));
        }
    }).OnComplete([looks] {
        for (const LineLook& look : looks) Show(look, 0);
    });
}

}  // namespace ryn

// One frame of a busy scene: 2,000 objects under a canvas (images, texts, a few per-frame
// components), 200 running tweens and 200 waiting sequences.
#include <benchmark/benchmark.h>

#include "engine/Canvas.h"
#include "engine/HeadlessHarness.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

namespace ryn {
namespace {

// Turns its object by one more degree-step every frame, so its transform changes on each tick and
// the engine cannot treat the scene as still.
class Spinner final : public Component {
public:
    void Update() override {
        Transform& t = GetTransform();
        t.SetLocalRotation(t.LocalRotation() + 1);
    }
};

// Sequences that stay suspended for the whole run: this one on a time far beyond it, WaitFlag on a
// condition that has to be asked again.
Sequence WaitLong() { co_await WaitSeconds(1e9); }
Sequence WaitFlag(const bool* flag) {
    // The lambda copies the pointer, not the bool, so the bool must outlive the sequence; the
    // callers pass a static one.
    co_await WaitUntil([flag] { return *flag; });
}

void BuildBusyScene(Engine& e, const bool* never) {
    GameObject& canvas = e.CreateUIObject("Canvas");
    canvas.AddComponent<Canvas>();
    // The canvas counts as the first object. Each full panel then adds 100 (itself and 99
    // children), so 19 panels reach 1901 and the twentieth stops at 98 children, making exactly
    // 2000.
    int made = 1;
    int tweens = 0, sequences = 0;
    for (int p = 0; made < 2000; ++p) {
        GameObject& panel = e.CreateUIObject("Panel_" + std::to_string(p), &canvas);
        panel.AddComponent<Image>();
        ++made;
        for (int i = 0; i < 99 && made < 2000; ++i, ++made) {
            GameObject& o = e.CreateUIObject(std::to_string(made), &panel);
            if (i % 3 == 0) {
                o.AddComponent<Text>().SetText("12");
            } else {
                o.AddComponent<Image>().shape = ShapeKind::Circle;
            }
            if (i % 10 == 0) o.AddComponent<Spinner>();
            // A full panel has 11 children with i % 9 == 0 (0, 9, ... 90), so the cap of 200 is
            // reached in the nineteenth panel. The same holds for the sequences, which go on the
            // neighbours with i % 9 == 1.
            if (tweens < 200 && i % 9 == 0) {
                TweenAnchoredPosition(o, {500, 500}, 1e6f).SetEase(Ease::InOutCubic);
                ++tweens;
            }
            if (sequences < 200 && i % 9 == 1) {
                // Odd and even counts alternate, giving 100 sequences of each kind.
                e.StartSequence(o, sequences % 2 ? WaitLong() : WaitFlag(never));
                ++sequences;
            }
        }
    }
}

void BM_Tick(benchmark::State& state) {
    static const bool never = false;
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    e.RegisterScene("Busy", [](Engine& engine) { BuildBusyScene(engine, &never); });
    h.LoadScene("Busy");
    // Lets the load be applied and the components start before the counts are checked and the
    // timing begins.
    h.RunFrames(2);
    if (e.ObjectCount() != 2000 || e.GetTweens().Count() != 200 || e.GetSequences().Count() != 200) {
        state.SkipWithError("the scene is not the one measured");
        return;
    }
    for (auto _ : state) e.Tick(HeadlessHarness::kFrame);
    state.counters["objects"] = static_cast<double>(e.ObjectCount());
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList(benchmark::State& state) {
    static const bool never = false;
    HeadlessHarness h;
    Engine& e = h.GetEngine();
    e.RegisterScene("Busy", [](Engine& engine) { BuildBusyScene(engine, &never); });
    h.LoadScene("Busy");
    DrawList list;
    // Nothing ticks here, so each pass lists the same unmoving scene.
    for (auto _ : state) {
        e.BuildDrawList(list);
        benchmark::DoNotOptimize(list.items.data());
    }
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ryn
